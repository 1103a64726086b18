#pragma once

#include <QList>
#include <QStringList>

namespace sandbox {

enum class TablePhase { Waiting, PreFlop, Flop, Turn, River, Result };

/// One seat as the dealer sees it.
struct SeatSnapshot {
    int user = -1; ///< -1: the seat is empty.
    bool bot = false;
    bool inHand = false; ///< Was dealt in and has not folded.
    bool satOut = false;
    qint64 stack = 0;
    qint64 bet = 0;
    QStringList cards;
};

/// The truth about a table, for comparing with what a client shows.
struct TableSnapshot {
    int handNumber = 0; ///< Of the hand being played or, between hands, the last one; counted from 1.
    TablePhase phase = TablePhase::Waiting;
    int turnUser = -1;
    int buttonSeat = -1;
    QList<SeatSnapshot> seats;
    QStringList board;
    QList<qint64> pots; ///< Swept into the middle and not yet paid, main pot first.
};

} // namespace sandbox
