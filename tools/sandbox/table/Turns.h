#pragma once

#include "sandbox/table/Seating.h"
#include "sandbox/table/Timer.h"

namespace sandbox::table {

/// Asks one player at a time for an action, judges the answer and keeps the clock.
class Turns {
public:
    Turns(TableState& state, Announcer& announcer, Seating& seating, std::function<void()> onActed);

    void open(int seat);
    /// Takes the open turn back if somebody's leaving has changed it, and says whether it did.
    bool withdrawIfOutdated();
    /// Asks again, if it is this user's turn.
    void repeatTo(int user);

    void onBet(int user, const QJsonObject& params);
    void onFold(int user, const QJsonObject& params);
    void onTimeOut(int user, const QJsonObject& params);

private:
    [[nodiscard]] bool answersOpenTurn(int user, const QJsonObject& params);
    [[nodiscard]] std::optional<poker::Action> readBet(const QJsonObject& params) const;
    [[nodiscard]] poker::Action passiveAction() const;
    void ask();
    void startClock();
    void timeOut();
    void playChosen(const poker::Action& action);
    void play(const poker::Action& action);

    TableState& _state;
    Announcer& _announcer;
    Seating& _seating;
    std::function<void()> _onActed;
    Timer _clock;
    poker::Limits _limits;
    qint64 _bidId = 0;
    QHash<int, qint64> _lastBidIds; ///< By user.
    bool _clockRestarted = false;
};

} // namespace sandbox::table
