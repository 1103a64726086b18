#pragma once

#include "ui/View.h"

class CardSlot;
struct TableFacts;

/// The five cards in the middle, which are laid one after another.
class Board : public View {
    Q_OBJECT

public:
    static constexpr int CARDS = 5;

    explicit Board(const TableFacts& table) : _table(table), _cardFlopAnim(timeline()) {}

    /// Lays cards from the slot `first` on. A turn or river card waits for a flop that is still being laid.
    void lay(int first, const QStringList& codes);
    void clear();
    [[nodiscard]] const QList<CardSlot*>& cards() const { return _tableCards; }

signals:
    /// The last card that was on its way has been laid.
    void laid();

protected:
    void build() override;

private:
    void setTableCard(int idx, const QString& code);

    const TableFacts& _table;
    QList<CardSlot*> _tableCards;
    Timeline _cardFlopAnim;
};
