/*
 * Asks the zone extension for one page of buddies and replaces the stored page with the answer.
 */
#include "services/FriendListStatus.h"

#include "services/ServerTidewire.h"

void FriendListStatus::init() {
    if (std::exchange(_isInited, true))
        return;
    connect(&ServerTidewire::Instance(), &ServerTidewire::onExtensionResponse, this, &FriendListStatus::onMessage);
    refresh();
}

void FriendListStatus::refresh(const QString& dbid) {
    // Page 0 asks for 0 to 50, page 2 for 100 to 150.
    const int start = _currentPageNumber * AMOUNT_PER_PAGE;
    QVariantMap params{{"startVal", start}, {"endVal", start + AMOUNT_PER_PAGE}};
    if (!dbid.isEmpty())
        params.insert("dbid", dbid);
    ServerTidewire::Instance().sendExtMessage(ZONE_EXT, "gFSL", params);
}

void FriendListStatus::onMessage(const Fields& message) {
    if (message.command() != "rFSLR")
        return;
    // Both lists are replaced before the signal, so a listener can read the new page at once.
    _friends = message.split(2, u'|').all();
    _friendsName = message.split(3, u'|').all();
    emit onRetrievedFriends(message.text(4) == "true", message.text(5) == "true");
}
