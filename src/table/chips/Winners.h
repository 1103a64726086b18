#pragma once

#include "table/model/TableMessages.h"
#include "ui/View.h"

class Board;
class CardSlot;
class HoleCards;
class Seats;
class TableChips;
struct TableFacts;

/// Pays out a pot: the log line, the flying chips, the winner's frame and the lifted best hand.
class Winners : public View {
    Q_OBJECT

public:
    Winners(TableFacts& table, const Seats& seats, const Board& board, const HoleCards& holeCards, TableChips& chips)
        : _table(table), _seats(seats), _board(board), _holeCards(holeCards), _chips(chips), _winAnim(timeline()) {}

    /// Takes over from the pot shown before.
    void show(const PotResult& pot);
    void stop();

signals:
    /// The last pot has been on show for long enough.
    void finished();

private:
    void payAtShowdown(const PotResult& pot, qsizetype index);
    void payUncontested(const PotResult& pot, const PotResult::Winner& winner);
    void writeLine(int seat, const QString& markup);
    void addBestHand(const PotResult::Winner& winner, int seat);
    void play();

    TableFacts& _table;
    const Seats& _seats;
    const Board& _board;
    const HoleCards& _holeCards;
    TableChips& _chips;
    QSet<CardSlot*> _lifted;
    Timeline _winAnim;
};
