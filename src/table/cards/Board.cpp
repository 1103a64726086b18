/*
 * Fills a fixed row of slots with the table's cards, either at once or in timed steps. lay queues
 * the cards, setTableCard starts a card's flight from the dealer, and laid follows when the
 * timeline has run out. Without animation laid is not emitted.
 */
#include "table/cards/Board.h"

#include "services/Kernel.h"
#include "table/cards/CardSlot.h"
#include "table/model/Glide.h"
#include "table/model/TableFacts.h"

namespace {
constexpr QSizeF CARD_SIZE(0.065, 0.095);
constexpr double STEP_SECONDS = 0.6;
constexpr double FLIGHT_SECONDS = 0.3;
} // namespace

void Board::build() {
    setObjectName("board");
    for (int idx = 0; idx < CARDS; ++idx)
        _tableCards << new CardSlot(CARD_SIZE * stageHeight(), this);
}

void Board::lay(int first, const QStringList& codes) {
    if (first == 0 || !_cardFlopAnim.running())
        std::exchange(_cardFlopAnim, timeline()).stop();

    int idx = first;
    for (const QString& code : codes) {
        // The step may run after the loop has moved on, so it captures its own index: first 3 puts
        // the card in slot 3.
        const auto put = [this, code, idx = idx++] { setTableCard(idx, code); };
        if (!TableFacts::animates()) {
            put();
            continue;
        }
        _cardFlopAnim.append(this, STEP_SECONDS).onStart(put).then([this] {
            if (!_cardFlopAnim.running())
                emit laid();
        });
    }
}

void Board::clear() {
    _cardFlopAnim.stop();
    for (int idx = 0; idx < CARDS; ++idx)
        setTableCard(idx, {});
}

void Board::setTableCard(int idx, const QString& code) {
    CardSlot* slot = _tableCards.at(idx);
    const QPointF point = _table.layout.boardCard(idx);
    // A tween left from an earlier card would pull the slot away from its new position.
    Kernel::frameClock().stopTweensOf(slot);
    slot->setPosition(point);
    slot->hold(code);
    if (slot->isEmpty())
        return;

    TableFacts::play("deal");
    if (TableFacts::animates()) {
        slot->setPosition(_table.layout.dealer());
        slot->setOpacity(0);
        slot->setTurn(CardSlot::FACE_DOWN);
        glide(tween(slot, FLIGHT_SECONDS), point).to("opacity", 1).to("turn", 0);
    }
}
