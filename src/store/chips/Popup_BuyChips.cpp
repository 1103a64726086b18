/*
 * Leads one purchase through named screens: deals, processing, then confirmation or failure.
 * build() registers factories with the navigator, so it must run before start() shows the deals.
 * The deals screen hands a product id to buy(), and the outcome of the processing screen picks the
 * last one.
 */
#include "store/chips/Popup_BuyChips.h"

#include "store/chips/BuyChipsScreen.h"
#include "store/chips/PaymentProcessingScreen.h"
#include "store/chips/PaymentResultScreen.h"
#include "ui/ScreenNavigator.h"

QQuickItem* Popup_BuyChips::screenNav() const {
    return _screenNav;
}

void Popup_BuyChips::build() {
    _screenNav = add<ScreenNavigator>();
    _screenNav->addScreen(SCREEN_DEALS,
                          [this] { return new BuyChipsScreen(std::bind_front(&Popup_BuyChips::buy, this)); });
    _screenNav->addScreen(SCREEN_CONFIRMATION, [this] {
        return new PaymentSuccessScreen(&PaymentProcessingScreen::refreshAccount, _successCallBack);
    });
    _screenNav->addScreen(SCREEN_FAIL, [] { return new PaymentFailScreen; });
}

void Popup_BuyChips::start() {
    _screenNav->showScreen(SCREEN_DEALS);
}

void Popup_BuyChips::buy(const QString& productId) {
    _closable = false;
    emit closableChanged();
    const auto showOutcome = [this](bool paid) { _screenNav->showScreen(paid ? SCREEN_CONFIRMATION : SCREEN_FAIL); };
    // Registered here and not in build(), because the factory needs the product id. It copies its
    // captures, since they are locals of buy().
    _screenNav->addScreen(SCREEN_PROCESSING, [=] { return new PaymentProcessingScreen(productId, showOutcome); });
    _screenNav->showScreen(SCREEN_PROCESSING);
}
