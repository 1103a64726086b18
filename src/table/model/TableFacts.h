#pragma once

#include "platform/game/Room.h"
#include "table/chat/TableLog.h"
#include "table/model/TableLayout.h"
#include "table/model/TableMessages.h"

#include <optional>

/// The room variable "table_mode". Any other value is an ordinary table.
enum class TableMode { Tournament = 1, Closed = 2, SitAndGo = 3, AllInOrFold = 4 };
/// The room variable "turnProgress".
enum class TurnStatus { NoHand = 0, Betting = 1, Showdown = 2 };

/// What all the pieces of one table know: the room, the player's place in it, the layout and the two logs.
struct TableFacts {
    /// Of the active room, which must have a number of seats that the layout knows.
    TableFacts();

    [[nodiscard]] static const Variables& vars();
    /// Null for somebody who is not in the room.
    [[nodiscard]] static const User* user(int id);
    [[nodiscard]] static bool isMe(int userId);
    /// False while the table catches up: everything then takes its place at once.
    [[nodiscard]] static bool animates();
    static void play(const QString& sound);

    [[nodiscard]] static TurnStatus announcedTurnStatus() { return TurnStatus(vars().integer("turnProgress")); }
    [[nodiscard]] static int announcedTurn() { return vars().integer("turnAt"); }
    [[nodiscard]] static int turnSeconds();
    /// None for an empty seat.
    [[nodiscard]] static std::optional<SeatVariable> seatVariable(int seat);
    /// The chips at the table, by user.
    [[nodiscard]] static QHash<int, double> stacks();

    [[nodiscard]] bool isSeat(int seat) const { return seat >= 0 && seat < seatCount; }
    [[nodiscard]] bool isSeated() const { return currentSeat >= 0; }
    [[nodiscard]] bool sitAllowed() const;
    /// Whether the seat is drawn large, at the bottom centre of a seated player's table.
    [[nodiscard]] bool isCentred(int seat) const {
        return isSeated() && layout.getTablePosition(seat) == TableLayout::BOTTOM_CENTRE;
    }

    const int seatCount;
    const TableMode mode;
    TableLayout layout;
    TurnStatus turnStatus;
    int currentSeat = -1;
    DealerList dealerLog;
    PlayerChatList chatLog;
};

[[nodiscard]] inline QString realName(const User& user) {
    return user.vars.text("realName");
}
/// "$1,500" and "$1.5 K".
[[nodiscard]] QString longCash(double amount);
[[nodiscard]] QString shortCash(double amount);
