/*
 * Shows pages of buddies that the shared FriendListStatus holds. Opening the tab or turning a page
 * asks it to refresh, and its onRetrievedFriends signal brings the result to showPage(). The page
 * number lives in that shared object, not in this screen.
 */
#include "social/profile/BuddyListScreen.h"

#include "core/Log.h"
#include "services/FriendListStatus.h"
#include "ui/popups/PopupManager.h"

void BuddyListScreen::build() {
    // Connected before the refresh, so the result cannot arrive unheard.
    listen(&FriendListStatus::Instance(), &FriendListStatus::onRetrievedFriends, &BuddyListScreen::showPage);
    FriendListStatus::Instance().refresh(dbid());
    // The tile went at once; the answer is only noted.
    onMessage("rBROK", [](const Fields&) { debugLog("buddyRemovedOK - SUCCESS"); });
}

void BuddyListScreen::showPage(bool hasPreviousPage, bool hasNextPage) {
    const auto& page = FriendListStatus::Instance();
    QList<Buddy> buddies;
    for (qsizetype i = 0; i < page.getFriends().size(); ++i) {
        // The ids and names are parallel lists. value() yields an empty name where the second list
        // is shorter, while indexing would run past its end.
        const Buddy buddy{.dbid = page.getFriends()[i], .name = page.getFriendsName().value(i)};
        if (!buddy.dbid.isEmpty() && buddy.name != "NULL")
            buddies << buddy;
    }
    // Row numbers of the old page mean nothing on the new one.
    select(-1);
    _buddies.reset(buddies);
    _loading = false;
    _hasPreviousPage = hasPreviousPage;
    _hasNextPage = hasNextPage;
    emit pageChanged();
}

void BuddyListScreen::turnPage(int step) {
    FriendListStatus::Instance().movePage(step);
    FriendListStatus::Instance().refresh(dbid());
}

void BuddyListScreen::select(int row) {
    _selected = row;
    emit selectionChanged();
}

void BuddyListScreen::viewProfile() {
    if (const Buddy* buddy = _buddies.at(_selected))
        PopupManager::getInstance().add(new State_Profile(buddy->dbid), true);
}

void BuddyListScreen::remove() {
    const Buddy* buddy = _buddies.at(_selected);
    if (!buddy)
        return;
    // The id is sent before the row is removed, because buddy points into the model.
    sendToZone("sRB", {{"id", buddy->dbid}});
    _buddies.remove(_selected);
    select(-1);
}

void BuddyListScreen::closePopup() {
    // Back to the first page, or the next user of the shared object would start on the page left
    // here.
    FriendListStatus::Instance().setPage(0);
}
