/*
 * Sends "gFL" for the online buddies and fills the list model from each "rFLO" answer. The
 * selection is a bare row number, so it is dropped when a request goes out and again before an
 * answer replaces the rows. Joining acts on the selected row and otherwise opens a notice.
 */
#include "social/buddies/OnlineFriendsList.h"

#include "social/buddies/BuddyNotices.h"
#include "ui/popups/PopupManager.h"

namespace {
constexpr int ONLINE_BUDDIES = 3;
constexpr int UNRANKED = 2;
} // namespace

void OnlineFriendsList::build() {
    onMessage("rFLO", &OnlineFriendsList::onList);
    requestFriendList();
}

void OnlineFriendsList::requestFriendList() {
    select(-1);
    sendToZone("gFL", {{"type", ONLINE_BUDDIES}, {"filter", UNRANKED}});
}

void OnlineFriendsList::onList(const Fields& message) {
    QList<RankedPlayer> players = RankedPlayer::readAll(message);
    players.removeIf([](const RankedPlayer& player) { return !player.online || player.isMe(); });
    select(-1);
    _friends.reset(players);
}

void OnlineFriendsList::select(int row) {
    _selected = row;
    emit selectionChanged();
}

void OnlineFriendsList::joinRoom() {
    static const QStringList cannotJoinZones = {"Weekly", "Elite"};
    // With no selection this asks for row -1; a null result leads to the same notice as a buddy
    // who can't be joined.
    const RankedPlayer* buddy = _friends.at(_selected);
    if (buddy && buddy->isAtTable() && !cannotJoinZones.contains(buddy->zoneName()))
        buddy->join();
    else
        PopupManager::open<State_UserNotInRoom>();
}
