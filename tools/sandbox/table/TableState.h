#pragma once

#include "sandbox/table/Table.h"
#include "sandbox/table/rules/Hand.h"

#include <QSet>

namespace sandbox::table {

using poker::Chips;

constexpr int nobody = -1;

enum class Absence { None, Requested, TimedOut };

/// The values are those of the room variable "turnProgress".
enum class Progress { NoHand = 0, Betting = 1, Result = 2 };

/// A seat and what belongs to its occupant; leaving resets all of it.
struct Seat {
    int user = nobody;
    Chips stack = 0;      ///< While playing, as it was before the hand.
    bool playing = false; ///< This occupant was dealt into the hand under way.
    QString markerWord;   ///< Their last action of this round, for those who catch up.
    std::optional<Chips> announcedCall;

    Absence absence = Absence::None;
    int handsAbsent = 0;
    int timeOutsInARow = 0;

    Chips buyIn = 0;
    bool rebuy = false;
    bool topOff = false;

    std::optional<BotStyle> bot;
    std::optional<Chips> nextStack;

    [[nodiscard]] bool isTaken() const { return user != nobody; }
    [[nodiscard]] bool isClient() const { return isTaken() && !bot; }
};

/// What the collaborators of one table share.
struct TableState {
    TableState(TableSettings settings, TableHost& host);

    const TableSettings settings;
    TableHost& host;

    std::vector<Seat> seats;
    QSet<int> clients; ///< Seated or watching.
    poker::Blinds blinds;
    bool tournamentRunning = false;
    BotStyle styleOfNewBots = BotStyle::Natural;

    std::optional<poker::Hand> hand;
    QList<int> dealtUsers; ///< By seat; unlike the seats it remembers those who left during the hand.
    Progress progress = Progress::NoHand;
    int handNumber = 0;
    int button = -1;
    std::optional<int> turn;

    [[nodiscard]] bool isTournament() const { return settings.kind == TableKind::SitAndGo; }
    [[nodiscard]] std::optional<int> seatOf(int user) const;
    [[nodiscard]] std::optional<int> freeSeat() const { return seatOf(nobody); }
    [[nodiscard]] std::vector<int> takenSeats() const;
    /// The seats that a hand starting now would deal in. A tournament does not wait for the absent.
    [[nodiscard]] std::vector<int> readySeats() const;
    [[nodiscard]] bool isLive(int seat) const { return seats[seat].playing && hand->player(seat).live; }
    [[nodiscard]] Chips stackOf(int seat) const;
    [[nodiscard]] Chips betOf(int seat) const { return seats[seat].playing ? hand->player(seat).bet : 0; }
    [[nodiscard]] int turnUser() const { return turn ? seats[*turn].user : nobody; }
    [[nodiscard]] TableSnapshot snapshot() const;
};

} // namespace sandbox::table
