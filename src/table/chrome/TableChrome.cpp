/*
 * Runs the buttons around the felt and the panels they open on the screen. Button slots open
 * panels, while onTouch() and keyPressed() close them through the same close functions, whose
 * results tell keyPressed() whether the key has been used up. The leave menu and the settings are
 * disposed of when closed and built anew, so their pointers also say whether they are open; the
 * chat and leaderboard stay built and are asked instead. start() must run before addFeatureMenu(),
 * which needs the button that it finds.
 */
#include "table/chrome/TableChrome.h"

#include "help/State_Options.h"
#include "platform/Device.h"
#include "rewards/features/Popup_FeatureMenu.h"
#include "services/Kernel.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"
#include "social/leaderboard/LeaderboardDrawer.h"
#include "social/profile/State_Profile.h"
#include "store/chips/Popup_BuyChips.h"
#include "store/gifts/State_GiftShop.h"
#include "table/buyin/State_BuyInBase.h"
#include "table/chat/Popup_Chat.h"
#include "table/chrome/LevelBar.h"
#include "table/chrome/Popup_LeaveOptions.h"
#include "table/chrome/TableNotices.h"
#include "table/model/TableFacts.h"
#include "table/seats/Seating.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/Popup_Confirm.h"

#include <cmath>

namespace {

// In stage heights. A touch beyond its edge closes a panel.
constexpr double BUTTON_SIZE = 0.14;
constexpr double CHAT_EDGE = 0.75;
constexpr double LEAVE_MENU_EDGE = 0.65;
constexpr double SETTINGS_WIDTH = 0.6;

} // namespace

void TableChrome::build() {
    add<LevelBar>(_screen)->setX(1.01 * BUTTON_SIZE * stageHeight());
    listen(&_seating, &Seating::satOutChanged, [this] { emit changed(); });
    listen(&UsersData::Instance(), &UsersData::refresh, &TableChrome::refresh);
    listen(&Root::Instance(), &Root::stateTouched, &TableChrome::onTouch);
    const auto backKey = listen(&Root::Instance(), &Root::backPressed, &TableChrome::keyPressed);
    // Leaving would sweep away the popup that reconnects, and end in a lobby without a server. So from then on a
    // device's back key asks to leave the app, as the lobby's does over the same popup.
    listen(&ServerTidewire::Instance(), &ServerTidewire::sessionEnded, [this, backKey] {
        // disconnect() succeeds just once, so a second sessionEnded adds no further listener. A
        // device without a back key loses the old handler and gets none in its place.
        if (disconnect(backKey) && Kernel::device().hasBackKey())
            listen(&Root::Instance(), &Root::backPressed, [] { Popup_Confirm::askToExit(); });
    });
    onMessage("rTGRB", [](const Fields&) { PopupManager::getInstance().closeType<State_Profile>(); });
    onMessage("rSGO", &TableChrome::onSitAndGoOver);
    onMessage("rGB", [](const Fields&) { PopupManager::open<Popup_BannedFromGifts>(); });
    onMessage("rTGB", [](const Fields&) { PopupManager::getInstance().closeType<State_GiftShop>(); });
}

void TableChrome::start() {
    _featureButton = part("featureButton");
}

void TableChrome::addFeatureMenu() {
    // The menu starts at 95% of the button's width, so the two overlap slightly: a button at 10
    // that is 100 wide puts the menu at 105.
    _featureMenu = _screen.add<Popup_FeatureMenu>(qRound(_featureButton->x() + 0.95 * _featureButton->width()));
    _featureMenu->setVisible(false);
    _featureMenu->setZ(1); // above the panels that are opened later
}

bool TableChrome::isSatOut() const {
    return _seating.isSatOut();
}

void TableChrome::refresh() {
    // While the chip count is NaN the text stays as it was, so it remains empty until a first
    // number arrives.
    if (const double chips = UsersData::Instance().chipCount(); !std::isnan(chips))
        setProperty("bankText", "CHIPS: " + longCash(chips));
}

void TableChrome::leaveOptionsButtonTriggered() {
    // The menu's properties are constant, so each opening replaces it with one that reads the
    // player's present state.
    closeLeaveOptions();
    _leaveOptions =
        _screen.add<Popup_LeaveOptions>(_table.isSeated(), isSatOut(), _table.mode == TableMode::Tournament);
    listen(_leaveOptions, &Popup_LeaveOptions::closeChosen, [this] { closeLeaveOptions(); });
    listen(_leaveOptions, &Popup_LeaveOptions::leaveTableChosen, &Seating::leaveTable);
    listen(_leaveOptions, &Popup_LeaveOptions::standUpChosen, [this] {
        _seating.onClickStand();
        closeLeaveOptions();
    });
    listen(_leaveOptions, &Popup_LeaveOptions::sitInOutChosen, [this] {
        _seating.onClickSitInOut();
        closeLeaveOptions();
    });
    emit changed();
}

bool TableChrome::closeLeaveOptions() {
    if (!_leaveOptions)
        return false;
    // The pointer is cleared before the menu is disposed of, so isLeaveMenuOpen() is already false
    // for whoever reacts to the disposal or to changed().
    std::exchange(_leaveOptions, nullptr)->dispose();
    emit changed();
    return true;
}

void TableChrome::leaderBoardTriggered() {
    if (!_leaderboard)
        _leaderboard = _screen.add<LeaderboardDrawer>();
    _leaderboard->open();
}

// While the menu is open its button stands inside it, and so above it.
void TableChrome::featureButtonTriggered() {
    _featureMenuOpen = !_featureMenuOpen;
    _featureMenu->setVisible(_featureMenuOpen);
    _featureButton->setParentItem(_featureMenuOpen ? _featureMenu : this);
    emit changed();
}

bool TableChrome::closeFeatureMenu() {
    // featureButtonTriggered() is a toggle, so without this check closing a closed menu would open
    // it.
    if (!_featureMenuOpen)
        return false;
    featureButtonTriggered();
    return true;
}

void TableChrome::buyChipsButtonTriggered() {
    if (Kernel::device().isMobile())
        PopupManager::open<Popup_BuyChips>();
}

void TableChrome::chatButtonTriggered() {
    // The ban is tested before the seat, so a banned player who is only watching sees the notice
    // too. Others without a seat get no response.
    if (UsersData::Instance().blockChat()) {
        PopupManager::open<Popup_BannedFromChat>();
        return;
    }
    if (!_table.isSeated())
        return;
    // The signals are connected only when the panel is built. Connecting at each opening would
    // send a phrase once for every time the chat had been opened.
    if (!_chatOptions) {
        _chatOptions = _screen.add<Popup_Chat>(_table.chatLog, _table.dealerLog);
        listen(_chatOptions, &Popup_Chat::openChanged, [this] { emit changed(); });
        listen(_chatOptions, &Popup_Chat::phraseSent, [this](const QString& phrase) { emit phraseSent(phrase); });
    }
    _chatOptions->open();
}

bool TableChrome::isChatOpen() const {
    return _chatOptions && _chatOptions->isOpen();
}

void TableChrome::closeChat() {
    if (isChatOpen())
        _chatOptions->close();
}

void TableChrome::closeChatForTurn() {
    if (_chatOptions)
        _chatOptions->closeForTurn();
}

void TableChrome::settingsButtonTriggered() {
    // The panel receives the function that closes it, which also clears the pointer, so the next
    // press builds a new one.
    if (!_settingsOptions)
        _settingsOptions = _screen.add<State_Options>([this] { closeSettingsOptions(); });
}

bool TableChrome::closeSettingsOptions() {
    if (!_settingsOptions)
        return false;
    std::exchange(_settingsOptions, nullptr)->dispose();
    return true;
}

void TableChrome::onTouch(QPointF point) {
    // The edges are tested independently, so one touch can close several panels. On a stage of
    // 1600 by 900 the chat closes from x = 675 rightwards, the leave menu from 585 rightwards, and
    // the settings from 1060 leftwards.
    if (point.x() >= CHAT_EDGE * stageHeight())
        closeChat();
    if (point.x() <= stageWidth() - SETTINGS_WIDTH * stageHeight())
        closeSettingsOptions();
    if (point.x() >= LEAVE_MENU_EDGE * stageHeight())
        closeLeaveOptions();
    // On a narrow stage the feature button reaches past the edge, and would open the menu again as it is let go.
    const bool onFeatureButton = _featureButton->contains(point - _featureButton->position());
    if (!onFeatureButton && (point.x() >= 0.3 * stageWidth() || point.y() <= 0.3 * stageHeight()))
        closeFeatureMenu();
}

// Each press backs out of the first thing found open, in this order: profile, popup, chat, leave
// menu, feature menu, then leaderboard and settings together. The question about leaving comes
// only when none of them took the key.
void TableChrome::keyPressed() {
    if (State_Profile::takeBackKey() || backOutOfPopup())
        return;
    if (isChatOpen())
        return _chatOptions->onBackKey();
    if (closeLeaveOptions() || closeFeatureMenu())
        return;
    // The leaderboard is closed in a statement of its own, because inside the condition below a
    // short circuit could skip it. One press therefore closes both it and the settings.
    const bool leaderboardWasOpen = _leaderboard && _leaderboard->close();
    if (!closeSettingsOptions() && !leaderboardWasOpen)
        Popup_Confirm::ask("Are you sure you want to leave the room?", &Seating::leaveTable);
}

bool TableChrome::backOutOfPopup() {
    PopupManager& popups = PopupManager::getInstance();
    if (popups.getIfPopupExists<State_GiftShop>()) {
        popups.closeType<State_GiftShop>(true);
        return true;
    }
    // The store goes first, since the cashier opens it over itself.
    Popup* popup = popups.find<Popup_BuyChips>();
    if (!popup)
        popup = popups.find<State_BuyInBase>();
    // Only one popup goes per press: a buy-in dialog beneath the store waits for the next one.
    if (popup)
        popups.close(popup);
    return popup != nullptr;
}

void TableChrome::onSitAndGoOver(const Fields& message) {
    constexpr int FONT_SIZE = 30;
    closeChat();
    setProperty("chatEnabled", false);

    const int place = message.integer(2);
    // value() gives an empty string for place 0 and for any place outside the list, so both count
    // as off the podium. Place 2 reads "YOU PLACED 2nd! YOU WON" and the sum, place 5 "YOU PLACED
    // 5th BETTER LUCK NEXT TIME".
    const QString podium = QStringList{"", "1st", "2nd", "3rd"}.value(place);
    const QString heading = podium.isEmpty() ? "BETTER LUCK NEXT TIME" : "CONGRATULATIONS";
    const QString result = podium.isEmpty() ? QString::number(place) + "th " + heading
                                            : podium + "! YOU WON " + longCash(chipsIn(message, 3));
    // The popup is opened through PopupManager rather than as part of this view, so its callback
    // is tied to this view's scope.
    PopupManager::open<State_IncomingMessage>("YOU PLACED " + result, heading,
                                              whileAlive(scope(), Callback(&Seating::leaveTable)), FONT_SIZE, "OK");
}
