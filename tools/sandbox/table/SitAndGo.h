#pragma once

#include "sandbox/table/Game.h"

namespace sandbox::table {

/// A one-table tournament: it starts when every seat is taken and ends when one player has all the chips.
class SitAndGo : public Game {
public:
    SitAndGo(TableState& state, Announcer& announcer, Seating& seating, Dealer& dealer);

private:
    [[nodiscard]] bool admitsPlayers() const override { return !_state.tournamentRunning; }
    void sendTerms(int user, int seat) override;
    bool buyIn(int user, int seat, const QJsonObject& params) override;
    void release(int seat, Chips chips) override;
    void settleStacks(const std::vector<int>& played) override;
    void roomEmptied() override;

    [[nodiscard]] Chips prizeFund() const { return _state.settings.fee * _state.settings.seats; }
    [[nodiscard]] Chips prizeFor(int place) const;
    void openRegistration();
    void fillOrStart();
    void raiseBlindsLater();
    void eliminate(int seat);
    void finishIfWon();

    Timer _registration;
    Timer _blindClock;
    int _blindLevel = 0;
};

} // namespace sandbox::table
