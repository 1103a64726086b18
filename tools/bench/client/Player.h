#pragma once

#include "sandbox/table/Table.h"
#include "sim/drive/Driver.h"

namespace bench {

/// A driver that knows the way to the sandbox's tables.
class Player : public sim::Driver {
public:
    static constexpr int TABLE_WITH_A_SEAT = 201;
    static constexpr int FULL_TABLE = 203;

    using Driver::Driver;

    /// From a first start to the lobby.
    void signUp();
    void join(int room);
    void leave();
    /// Takes the free seat through the cashier. Kept on top, the stack is filled up to the most after each hand.
    void sitDown(bool keptOnTop = false);
    /// Taps CHECK or CALL if it is the player's turn.
    bool actIfAsked();
    /// Waits for the player's turn, opens the raise picker there and closes it again with a touch on the table.
    void openAndCloseRaisePicker();
    /// If it is the player's turn, folds, checks, calls or raises through the raise picker, by the turn's number.
    bool playTurn(int turn);
    /// Through the leave menu, and waits out a few seconds in between.
    void sitOutAndIn();
    void openAndCloseChat();
    /// Leaves through the leave menu, as a player does.
    void leaveTable();

    [[nodiscard]] sandbox::Table& table(int room) { return *simulator().sandbox()->table(room); }
};

/// Seats bots in every free seat but one, so that the player who takes it makes the table full.
void leaveOneSeat(sandbox::Table& table);

} // namespace bench
