#pragma once

#include "sandbox/table/Turns.h"

namespace sandbox::table {

/// Leads one hand after another through its steps, at a pace that a client can show.
class Dealer {
public:
    /// `onHandOver` runs between hands with the seats that played, shortest starting stack first.
    Dealer(TableState& state, Announcer& announcer, Seating& seating,
           std::function<void(const std::vector<int>&)> onHandOver);

    [[nodiscard]] Turns& turns() { return _turns; }

    /// Something changed that may allow a hand to start.
    void wake();
    /// Takes the occupant of a seat out of the hand and returns the chips that are theirs.
    Chips withdraw(int seat);

    void stackNextDeck(poker::Deal deal) { _nextDeal = std::move(deal); }
    void hold(bool held) { _held = held; }

private:
    [[nodiscard]] bool canDeal() const;
    void after(std::chrono::milliseconds delay, void (Dealer::*step)());

    void startHand();
    void continueRound();
    void closeRound();
    void afterRound();
    std::chrono::milliseconds dealStreet();
    void runOutBoard();
    void announcePot();
    void payPot();
    void finishHand();

    TableState& _state;
    Announcer& _announcer;
    Turns _turns;
    std::function<void(const std::vector<int>&)> _onHandOver;
    Timer _nextStep;
    poker::Deal _nextDeal;
    std::vector<poker::Share> _wins;
    bool _held = false;
};

} // namespace sandbox::table
