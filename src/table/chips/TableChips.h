#pragma once

#include "table/chips/ChipStash.h"

#include <QPointer>

class Art;
class Seats;
struct TableFacts;

/// The money on the felt: every seat's bet, the pots, and the dealer button among them.
class TableChips : public View {
public:
    TableChips(TableFacts& table, const Seats& seats) : _table(table), _seats(seats) {}

    /// Shows each seat's bet as the room variables give it.
    void refresh();
    void place();
    void clear();
    void clearPots();

    [[nodiscard]] ChipStash& bet(int seat) const { return *_userStashes.at(seat); }
    /// A pot without a marker of its own shares the first.
    [[nodiscard]] ChipStash& pot(int index) const { return *_tableStashes.value(index, _tableStashes.first()); }
    /// Carries one winner's part of a split pot.
    [[nodiscard]] ChipStash& share(qsizetype winner) const {
        return *_splitPotStashes.at(winner % _splitPotStashes.size());
    }
    [[nodiscard]] double potTotal() const;

protected:
    void build() override;

private:
    ChipStash* addMarker(const QString& icon, const QString& name, QPointF point);
    /// Where the table draws something that an amount at rest must keep clear of, besides the chips: the seats and the
    /// dealer button, which stands where it is going.
    [[nodiscard]] QList<QRectF> obstacles() const;
    void fitLabels();
    void follow(ChipStash* copy);
    /// Shows a flying copy's amount only where it is drawn over no other text, no chip and no card.
    void clearFlight(ChipStash* copy);
    void onAction(const Fields& message);
    void onActionsSoFar(const Fields& message);
    void onPots(const Fields& message);
    void onDealer(const Fields& message);
    [[nodiscard]] QPointF dealerButtonCorner() const;

    TableFacts& _table;
    const Seats& _seats;
    QList<ChipStash*> _userStashes;
    QList<ChipStash*> _tableStashes;
    QList<ChipStash*> _splitPotStashes;
    /// While set, a marker's change leaves its fitting to the caller.
    bool _holdingFit = false;
    QList<QPointer<ChipStash>> _inFlight;
    /// The texts and cards of the rest of the table, as they stand at the frame of `_standingAt`.
    QList<QRectF> _standing;
    double _standingAt = -1;
    Art* _dealerButton = nullptr;
    int _currentDealer = 0;
    Tween _dealerMove;
};
