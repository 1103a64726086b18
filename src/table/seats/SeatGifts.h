#pragma once

#include "ui/View.h"

class Art;
class Seats;
struct TableFacts;
struct User;

/// The gift that stands beside each seat, and its flight there from the player who sent it.
class SeatGifts : public View {
public:
    SeatGifts(const TableFacts& table, const Seats& seats) : _table(table), _seats(seats) {}

    /// Shows what those who are seated already have been given.
    void showAll();
    void remove(int seat);
    void place();

protected:
    void build() override;

private:
    void onUserVariablesUpdate(const User& user, const QStringList& changed);
    void show(int seat, int giftId, int senderSeat);
    void rest(int seat);
    void fly(int seat, int senderSeat);
    /// Of the picture's corner, where its middle is to stand on the point.
    [[nodiscard]] static QPointF cornerFor(QPointF point);
    [[nodiscard]] QPointF pointOf(int seat) const;

    const TableFacts& _table;
    const Seats& _seats;
    QList<Art*> _userGifts;
};
