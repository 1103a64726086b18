/*
 * Assembles the lobby from its panels and connects them to the server, to touches and to the back
 * key. build() creates the panels, registers the message handlers and sends the first requests;
 * start() adds what needs the finished look, then opens popups that were asked for earlier. From
 * then on events drive it: server messages open popups or update the room list, and touches and
 * the back key close whatever is open. Joining a table ends this by hiding the panels through
 * destroy().
 */
#include "lobby/LobbyState.h"

#include "help/State_Help.h"
#include "platform/Device.h"
#include "rewards/State_LikePage.h"
#include "rewards/bonus/State_DailyCash.h"
#include "rewards/bonus/State_MobileBonus.h"
#include "rewards/features/Popup_FeatureMenu.h"
#include "rewards/lucky/InvokeHandler.h"
#include "services/BlockedList.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"
#include "services/session/SessionManager.h"
#include "social/admin/AdminMessageHandler.h"
#include "social/buddies/OnlineFriendsList.h"
#include "social/inbox/State_MessageCenter.h"
#include "social/leaderboard/LeaderboardDrawer.h"
#include "social/profile/State_Profile.h"
#include "store/chips/Popup_BuyChips.h"
#include "ui/Root.h"
#include "ui/TableJoin.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/Popup_Confirm.h"

void LobbyState::build() {
    _header = add<LobbyHeader>();
    listen(_header, &LobbyHeader::profileTouched, &LobbyState::openProfile);
    listen(_header, &LobbyHeader::chipsTouched, &LobbyState::openChipStore);
    _buddies = add<OnlineFriendsList>();
    _roomList = add<RoomList>();
    _leaderboard = add<LeaderboardDrawer>();

    // The handlers are registered before the requests below go out, and after _roomList is
    // created, because one of them writes to it.
    listenToServer();
    sendToZone("cMB");
    sendToZone("gPV", {{"id", ServerTidewire::Instance().getMyUserName()}});
    _unreadCount = add<UnreadCount>();
    UsersData::Instance().init();
    _onlineCount = add<OnlineCount>();
}

void LobbyState::start() {
    const QQuickItem* featureButton = part("featureButton");
    // The menu is placed at the button's right edge, so the button must exist first. _featureMenu
    // is null until here, hence the signal that follows.
    _featureMenu = add<Popup_FeatureMenu>(qRound(featureButton->x() + featureButton->width()));
    emit featureMenuBuilt();
    openRequestedPopups();
    listen(&Root::Instance(), &Root::stateTouched, &LobbyState::onTouch);
    listen(&Root::Instance(), &Root::backPressed, &LobbyState::onBackKey);
    listen(&TableJoin::Instance(), &TableJoin::leaving, &LobbyState::destroy);
    Kernel::device().listenToInvokes(scope(), std::bind_front(&InvokeHandler::handleEvent, &InvokeHandler::instance()));
    sendToZone("gHR");
    sendToZone("gBU");
}

void LobbyState::listenToServer() {
    add<AdminMessageHandler>();
    onMessage("mBI", [](const Fields& message) { PopupManager::open<State_MobileBonus>(message.number(2)); });
    onMessage("rDC", &LobbyState::onDailyCash);
    onMessage("rUHR", [this](const Fields& message) { _roomList->setHiddenRooms(message.split(2, u',').all()); });
    onMessage("rBU", [](const Fields& message) {
        // Empty parts are dropped, so "7::9" blocks "7" and "9" and an empty field blocks nobody.
        BlockedList::Instance().blockUsers(message.text(2).split(u':', Qt::SkipEmptyParts));
    });
}

void LobbyState::onDailyCash(const Fields& message) {
    // Only the first such message opens the popup; later ones are ignored for as long as this
    // lobby lives.
    if (std::exchange(_dailyCashShown, true))
        return;
    PopupManager::open<State_DailyCash>(message.number(2), message.number(3), message.number(4), message.number(5),
                                        message.number(6), message.number(7));
}

void LobbyState::openRequestedPopups() {
    // The exchange clears the request as it is read, so the next lobby does not open the popup
    // again.
    if (std::exchange(RunState::Instance().CHIP_MENU, false))
        PopupManager::open<State_Help>(State_Help::SCREEN_CHIPS);
    const SessionManager& session = SessionManager::Instance();
    // LIKE_POPUP is tested last on purpose: it is cleared only when the popup really opens, and
    // stays pending while permission is lacking or the page is already liked.
    if (session.GET_LIKE_PAGE_PERMISSION() && !session.GET_ALREADY_LIKED_PAGE() &&
        std::exchange(RunState::Instance().LIKE_POPUP, false))
        PopupManager::open<State_LikePage>();
}

bool LobbyState::isGuest() const {
    return !SessionManager::Instance().isFacebookUser;
}

void LobbyState::destroy() {
    // The panels lie above the look, which is the lowest child.
    for (QQuickItem* panel : childItems().sliced(1))
        panel->setVisible(false);
    _leaving = true;
    emit leavingChanged();
}

void LobbyState::openProfile() {
    PopupManager::open<State_Profile>(ServerTidewire::Instance().getMyUserName());
}

void LobbyState::openChipStore() {
    _chipStore = PopupManager::open<Popup_BuyChips>();
}

void LobbyState::openMessageCenter() {
    PopupManager::open<State_MessageCenter>();
}

void LobbyState::openLeaderboard() {
    _leaderboard->open();
}

void LobbyState::toggleFeatureMenu() {
    _featureMenuOpen = !_featureMenuOpen;
    emit featureMenuToggled();
}

void LobbyState::openSettings() {
    // A second call while the panel is open adds nothing. The panel's close button comes back
    // through the callback, so closeSettings() is the one place that disposes of it.
    if (!_settings)
        _settings = add<State_Options>([this] { closeSettings(); });
}

bool LobbyState::closeSettings() {
    // The member is emptied before the panel is disposed of, so a repeated call finds nothing to
    // close and openSettings() can build a new panel.
    State_Options* panel = std::exchange(_settings, nullptr);
    if (panel)
        panel->dispose();
    return panel != nullptr;
}

void LobbyState::askToUseSocialNetwork() {
    // Nothing changes until the popup calls this. The state switch comes last, so the connection
    // is cleared and the flag set before the next state begins.
    const auto signInAgain = [] {
        ServerTidewire::Instance().clearTidewire();
        SessionManager::Instance().transitioningToFacebook = true;
        Root::switchState(StateId::State_Connect);
    };
    Popup_Confirm::ask("If your Facebook account already has an account associated with Velmar Poker, your guest "
                       "account will be lost. Are you sure you want to login to Facebook?",
                       signInAgain);
}

// A touch that begins away from a panel closes it.
void LobbyState::onTouch(QPointF point) {
    const double w = stageWidth();
    const double h = stageHeight();
    // On a stage of 1600 by 900 this closes the settings for a touch with x up to 1060 and y up to
    // 783.
    if (point.x() <= w - 0.6 * h && point.y() <= 0.87 * h)
        closeSettings();
    // On the same stage the menu stays open only for touches left of 480 and below 270. The two
    // tests are independent, so one touch can close both.
    if (_featureMenuOpen && (point.x() >= 0.3 * w || point.y() <= 0.3 * h))
        toggleFeatureMenu();
}

void LobbyState::onBackKey() {
    if (State_Profile::takeBackKey())
        return;
    // The popup may have been closed by other means: the pointer turns null once it is deleted,
    // and isDisposed() covers the time before that.
    if (_chipStore && !_chipStore->isDisposed())
        return std::exchange(_chipStore, nullptr)->close();
    if (State_MessageCenter::takeBackKey())
        return;
    // Closed outside the condition below, where && would skip it if the settings were open. One
    // press thus closes both, and the exit question comes only when neither was open.
    const bool leaderboardWasOpen = _leaderboard->close();
    if (!closeSettings() && !leaderboardWasOpen)
        Popup_Confirm::askToExit();
}
