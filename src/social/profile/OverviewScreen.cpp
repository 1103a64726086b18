/*
 * Loads a player's summary and sends the friend and block commands. The buttons do not touch
 * _player: it is replaced as a whole when "rPOD" arrives, and "rBROK", "rBAR" and "sBUOK" each
 * trigger request() for a fresh one. The handlers are registered before the first request goes
 * out.
 */
#include "social/profile/OverviewScreen.h"

#include "services/BlockedList.h"
#include "services/FriendListStatus.h"
#include "services/Kernel.h"
#include "services/UsersData.h"
#include "services/session/SessionManager.h"
#include "store/chips/Popup_BuyChips.h"
#include "ui/popups/PopupManager.h"

void OverviewScreen::build() {
    onRecord("rPOD", [this](const JsonRecord& record) {
        // The clock counts milliseconds, but the expiry times in the record are compared in
        // seconds.
        _player = Overview::read(record, Kernel::wallClock().epochMs() / 1000);
        emit playerChanged();
    });
    for (const char* answer : {"rBROK", "rBAR"})
        onMessage(answer, [this](const Fields&) { request(); });
    onMessage("sBUOK", &OverviewScreen::onBlockToggled);

    FriendListStatus::Instance().refresh(dbid());
    request();
}

void OverviewScreen::request() {
    sendToZone("gPOD", {{"dbid", dbid()}});
}

bool OverviewScreen::mayRename() const {
    return isOwn() && !SessionManager::Instance().isFacebookUser;
}

void OverviewScreen::buyChips() {
    PopupManager::open<Popup_BuyChips>();
}

// A pending or blocked status sends nothing.
void OverviewScreen::toggleBuddy() {
    if (_player.friendStatus == Overview::Stranger)
        sendToZone("sAB",
                   {{"id", dbid()}, {"sfid", profile().userId()}, {"sending_name", UsersData::Instance().userName()}});
    else if (_player.friendStatus == Overview::Buddy)
        sendToZone("sRB", {{"id", dbid()}});
}

void OverviewScreen::toggleBlock() {
    sendToZone("sBU", {{"dbid", dbid()}});
}

void OverviewScreen::onBlockToggled(const Fields& message) {
    // Field 2 holds the new state, "1" for blocked. BlockedList follows the server's answer, not
    // the tap in toggleBlock().
    if (message.text(2) == "1")
        BlockedList::Instance().blockUsers({dbid()});
    else
        BlockedList::Instance().unBlockUsers({dbid()});
    request();
}
