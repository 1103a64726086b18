#pragma once

#include "ui/View.h"

class Betting;
struct TableFacts;

/// The player's own place at the table: buying in, sitting down, sitting out, standing up and leaving.
class Seating : public View {
    Q_OBJECT

public:
    /// The sat-out banner goes on `screen`.
    Seating(View& screen, TableFacts& table, Betting& betting) : _screen(screen), _table(table), _betting(betting) {}

    [[nodiscard]] bool isSatOut() const { return _isSatOut; }

    /// Does nothing without a seat.
    void onClickStand();
    void onClickSitInOut() const;
    static void leaveTable();

signals:
    /// `formerSeat` is the one that the player gave up, or -1.
    void ownSeatChanged(int formerSeat);
    void satOutChanged();

protected:
    void build() override;

private:
    template <class BuyIn, class Terms>
    void offerSeat(const Terms& terms);
    void takeSeat(int seat);
    void onSatOut(const Fields& message);
    void setSatOut(bool satOut);

    View& _screen;
    TableFacts& _table;
    Betting& _betting;
    bool _isSatOut = false;
};
