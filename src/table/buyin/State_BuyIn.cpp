/*
 * Runs the cashier. Slider input changes the choice, and the changed signal then refreshes texts
 * and thumb. A purchase requests the seat, or opens the chip store if the bank is below the
 * minimum; after a payment sBIU is sent.
 */
#include "table/buyin/State_BuyIn.h"

#include "store/chips/Popup_BuyChips.h"
#include "table/model/TableFacts.h"
#include "ui/popups/PopupManager.h"

void State_BuyIn::build() {
    onMessage("rBIU", [this](const Fields& message) {
        const CashierTerms terms = CashierTerms::read(message);
        // Terms with a negative seat leave the present offer as it is.
        if (terms.seat < 0)
            return;
        _terms = terms;
        // The new choice starts from its own proposal, so an earlier slider position is lost.
        _choice = BuyInChoice(terms);
        emit changed();
    });
}

QString State_BuyIn::bankText() const {
    return longCash(_terms.bank);
}

QString State_BuyIn::minimumText() const {
    return longCash(_terms.min);
}

QString State_BuyIn::offerText(double amount) const {
    return _terms.min > _terms.max ? "N/A" : longCash(amount);
}

void State_BuyIn::slideTo(double thumb) {
    _choice.slideTo(thumb);
    emit changed();
}

void State_BuyIn::step(int steps) {
    _choice.step(steps);
    emit changed();
}

void State_BuyIn::onClickBuyIn(double amount) {
    if (_terms.bank < _terms.min)
        return openChipStore();
    buyIn({{"seat", _terms.seat},
           {"buyin", std::max(amount, _terms.min)},
           {"rebuy", _rebuy ? 1 : 0},
           {"topoff", _topOff ? 1 : 0}});
}

void State_BuyIn::openChipStore() {
    PopupManager::open<Popup_BuyChips>(whileAlive(scope(), Callback([this] { onPaymentSuccess(); })));
}

void State_BuyIn::onPaymentSuccess() {
    sendToRoom("sBIU");
}
