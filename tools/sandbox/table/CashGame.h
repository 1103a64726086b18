#pragma once

#include "sandbox/table/Game.h"

#include <map>

namespace sandbox::table {

/// A table where chips come from the bank and go back to it: buy-ins, re-buys and top-offs.
class CashGame : public Game {
public:
    CashGame(TableState& state, Announcer& announcer, Seating& seating, Dealer& dealer);

private:
    void sendTerms(int user, int seat) override;
    bool buyIn(int user, int seat, const QJsonObject& params) override;
    void release(int seat, Chips chips) override;
    void settleStacks(const std::vector<int>& played) override;

    void addChips(int seat, Chips amount, const QString& announcement);
    void askToBuyInAgain(int seat);

    std::map<int, Timer> _buyInClocks; ///< By seat, while a player without chips keeps it.
};

} // namespace sandbox::table
