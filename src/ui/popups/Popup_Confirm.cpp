/*
 * Opens questions in the popup layer. One asked while another is still listed, even sliding out,
 * is dropped together with its callback.
 */
#include "ui/popups/Popup_Confirm.h"

#include "platform/Device.h"
#include "services/Kernel.h"
#include "ui/popups/PopupManager.h"

void Popup_Confirm::ask(const QString& question, Callback confirmFunction) {
    if (!PopupManager::getInstance().getIfPopupExists<Popup_Confirm>())
        PopupManager::open<Popup_Confirm>(question, std::move(confirmFunction));
}

void Popup_Confirm::askToExit() {
    ask("Are you sure you want to exit the app?", [] { Kernel::device().exit(); });
}
