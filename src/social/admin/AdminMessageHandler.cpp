/*
 * Listens for "sADM" pushes, cuts each into an AdminMessage and acts on its type with a popup, a
 * disconnect or a jackpot banner. build() subscribes and ShowMessage() picks the action. A type
 * that it does not know has no effect.
 */
#include "social/admin/AdminMessageHandler.h"

#include "core/Money.h"
#include "rewards/jackpot/ShowWin.h"
#include "services/ServerTidewire.h"
#include "social/buddies/BuddyNotices.h"
#include "social/buddies/State_FriendRequest.h"
#include "ui/popups/PopupManager.h"

namespace {

void showAlone(Popup* popup) {
    PopupManager::getInstance().add(popup, true);
}

} // namespace

// Field 7 is optional and packed: bars separate its parts, and without it data stays empty.
AdminMessage AdminMessage::read(const Fields& message) {
    return {.title = message.text(2),
            .content = message.text(3),
            .type = message.text(4),
            .toID = message.text(6),
            .data = message.has(7) ? message.split(7, u'|') : Fields()};
}

void AdminMessageHandler::build() {
    onMessage("sADM", [this](const Fields& message) { ShowMessage(AdminMessage::read(message)); });
}

void AdminMessageHandler::ShowMessage(const AdminMessage& message) {
    const auto& [title, content, type, toID, data] = message;
    auto& link = ServerTidewire::Instance();
    // The order of the tests matters. "mADM" and "mKU" work without data, and the size test after
    // them drops other messages that bring none, before a later branch reads it. A new type that
    // needs no data belongs above that test. An "mBR" addressed to somebody else matches no branch
    // and shows nothing.
    if (type == "mADM")
        showAlone(new State_IncomingMessage(content, title));
    else if (type == "mKU")
        link.disconnectUser();
    else if (data.size() == 0)
        return;
    else if (type == "mBR" && toID == link.getMyUserName())
        showAlone(new State_FriendRequest(data.text(1), data.text(0)));
    else if (type == "mUABR")
        showAlone(new State_AcceptedFriendRequestNotification(data.text(0) + " has accepted your buddy request"));
    else if (type == "mUDBR")
        showAlone(new State_DeclinedFriendRequestNotification(data.text(0) + " has rejected your buddy request"));
    else if (type == "mPJW")
        showJackpot(data);
}

void AdminMessageHandler::showJackpot(const Fields& win) {
    const QString winnerId = win.text(0);
    const QString who = winnerId == ServerTidewire::Instance().getMyUserName() ? "You have" : win.text(1) + " has";
    const QString amount = Money::getShortenedCashString(Convert::orZero(win.number(2)));
    // The space travels with the kind, so "STAN" gives "on the progressive Jackpot!" without a
    // gap, while a kind of "MINI" would give "on the MINI progressive Jackpot!".
    const QString kind = win.text(3) == "STAN" ? QString() : win.text(3) + u' ';
    // All three values go into one arg() call, which fills the places in a single pass, so a
    // player's name that contains "%2" is not itself replaced.
    const QString text = QString("%1 won $%2 on the %3progressive Jackpot!").arg(who, amount, kind);
    showWin(*this, winnerId, text, kind + "PROGRESSIVE JACKPOT WIN");
}
