/*
 * Shows one card at a time and draws its turn and lift through pose. hold resets turn, lift and
 * opacity, so callers set these after it. A cached card is only detached on release, while an
 * uncached one is deleted.
 */
#include "table/cards/CardSlot.h"

#include "services/Cache.h"
#include "table/cards/Card.h"

CardSlot::CardSlot(QSizeF cardSize, QQuickItem* parent) : QQuickItem(parent), _cardSize(cardSize) {
    setVisible(false);
}

void CardSlot::hold(const QString& code) {
    if (Card* former = std::exchange(_card, nullptr)) {
        former->setParentItem(nullptr);
        if (Cache::GetCard<Card>(former->objectName()) != former)
            delete former;
    }
    _turn = _lift = 0;
    setOpacity(1);
    setVisible(!code.isEmpty());
    if (code.isEmpty())
        return;

    // A card that the server deals twice must not vanish from its first place.
    Card* cached = Cache::GetCard<Card>(code);
    _card = cached && !cached->parentItem() ? cached : new Card(code, this);
    if (Card::isFace(code) && !cached) {
        _card->setObjectName(code);
        Cache::StoreCard(code, _card);
    }
    _card->setParentItem(this);
    pose();
}

void CardSlot::setTurn(double turn) {
    _turn = turn;
    pose();
}

void CardSlot::setLift(double lift) {
    _lift = lift;
    pose();
}

void CardSlot::pose() {
    if (_card) {
        _card->present(_cardSize, _turn);
        // present sets the position anew, so the lift comes after it. Dividing by the scale keeps
        // the rise equal at any size: 12 at scale 1.5 is 8 here.
        _card->setY(_card->y() - _lift / scale());
    }
    emit poseChanged();
}
