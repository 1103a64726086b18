/*
 * Ends a purchase: dismissing the screen runs the completion callback and then closes the chip
 * store, and the success variant builds its thanks from the player's name in capitals.
 */
#include "store/chips/PaymentResultScreen.h"

#include "services/UsersData.h"
#include "store/chips/Popup_BuyChips.h"
#include "ui/popups/PopupManager.h"

void PaymentResultScreen::dismiss() {
    call(_onComplete);
    PopupManager::getInstance().closeType<Popup_BuyChips>();
}

PaymentSuccessScreen::PaymentSuccessScreen(Callback onComplete, Callback successCallBack)
    : PaymentResultScreen(true,
                          "THANKS " + UsersData::Instance().userName().toUpper() + "\nYOUR PURCHASE WAS SUCCESSFUL",
                          std::move(onComplete)),
      _successCallBack(std::move(successCallBack)) {}
