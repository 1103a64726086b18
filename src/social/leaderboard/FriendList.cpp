/*
 * Requests a ranking with "gFL" and draws it from the "rFL" answer, repeating the request when
 * "rUFC" arrives. Mode and filter change at once, while the cards keep the ranking of the last
 * answer until the next one is in. The listeners last from openFriendsList() to removeListener()
 * or a successful join.
 */
#include "social/leaderboard/FriendList.h"

#include "social/profile/State_Profile.h"
#include "ui/popups/PopupManager.h"

void FriendList::openFriendsList() {
    // Dropping the old connections first keeps a second opening from handling each answer twice.
    removeListener();
    _listeners = {onMessage("rFL", &FriendList::onList), onMessage("rUFC", [this](const Fields&) { refresh(); })};
    // Set directly, because setMode() could send a request of its own before the one from
    // setFilter().
    _mode = WORLD;
    setVisible(true);
    setFilter(ByCash);
}

void FriendList::removeListener() {
    for (const QMetaObject::Connection& listener : std::exchange(_listeners, {}))
        disconnect(listener);
}

void FriendList::setMode(int mode) {
    // Choosing the current mode again sends nothing. setFilter() has no such test, which is why
    // openFriendsList() can rely on it for its request.
    if (std::exchange(_mode, mode) == mode)
        return;
    emit choiceChanged();
    refresh();
}

void FriendList::setFilter(Filter filter) {
    _filter = filter;
    emit choiceChanged();
    refresh();
}

void FriendList::refresh() {
    sendToZone("gFL", {{"type", _mode}, {"filter", static_cast<int>(_filter)}});
}

void FriendList::onList(const Fields& message) {
    _me = RankedPlayer::read(message.split(2, u'|'));
    _shownFilter = _filter;
    // The same list again leaves the row where the player has scrolled it.
    if (std::exchange(_oldPlayerData, message.text(3)) != message.text(3))
        _players.reset(RankedPlayer::readAll(message));
    emit answered();
}

QStringList FriendList::amounts() const {
    const auto shown = [this](const RankedPlayer& player) {
        return _shownFilter == ByCash ? player.cashAmount() : player.xpAmount();
    };
    QStringList amounts{shown(_me)};
    for (const RankedPlayer& player : _players.records())
        amounts << shown(player);
    return amounts;
}

void FriendList::showProfile(const QString& dbid) {
    PopupManager::open<State_Profile>(dbid);
}

void FriendList::join(int row) {
    const RankedPlayer* player = _players.at(row);
    if (!player || !player->ableToJoin())
        return;
    removeListener();
    player->join();
}
