#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

/// Where everything on the felt stands, in stage points, read from the layout files. It maps seats onto the nine
/// table positions and turns them so that the player's own comes to the bottom centre.
class TableLayout {
public:
    static constexpr int FEWEST_SEATS = 2;
    static constexpr int MOST_SEATS = 9;
    static constexpr int BOTTOM_CENTRE = 4;

    TableLayout(int seatCount, QSizeF stage);

    [[nodiscard]] int getTablePosition(int seat) const;
    /// The lowest of the consecutive positions that a table of this size uses.
    [[nodiscard]] int firstPosition() const;
    /// Turns the table for a player at this seat. False when it stands so already.
    bool centreOn(int seat);

    [[nodiscard]] QPointF seat(int seat) const { return _centre + of(_seats, seat); }
    [[nodiscard]] QPointF bet(int seat) const { return _centre + of(_bets, seat); }
    [[nodiscard]] QPointF dealerButton(int seat) const { return _centre + of(_dealerButtons, seat); }
    [[nodiscard]] QPointF hand(int seat) const { return this->seat(seat) + of(_hands, seat); }
    [[nodiscard]] QPointF gift(int seat) const { return this->seat(seat) + of(_gifts, seat); }

    /// Where dealt cards start, and where an unclaimed pot goes.
    [[nodiscard]] QPointF dealer() const { return _centre + _dealer; }
    [[nodiscard]] QPointF boardCard(int index) const { return _board + QPointF(index * _boardGap, 0); }
    [[nodiscard]] int potCount() const { return static_cast<int>(_pots.size()); }
    [[nodiscard]] QPointF pot(int index) const { return _centre + _pots.value(index); }

private:
    [[nodiscard]] QPointF of(const QList<QPointF>& points, int seat) const {
        return points.value(getTablePosition(seat));
    }

    int _seatCount;
    int _currentTableOffset = 0;
    QPointF _centre;
    QList<QPointF> _seats;
    QList<QPointF> _bets;
    QList<QPointF> _dealerButtons;
    QList<QPointF> _hands;
    QList<QPointF> _gifts;
    QList<QPointF> _pots;
    QPointF _dealer;
    QPointF _board;
    double _boardGap = 0;
};
