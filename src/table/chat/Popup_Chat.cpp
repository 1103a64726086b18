/*
 * Switches between the two chat tabs and sends what the player types or picks. One opening allows
 * one message: open lifts the _spokeOnceAlready lock, and sending calls close, which sets it
 * again. Closing for a turn saves the unfinished line in RunState, from where the player's tab
 * takes it when it starts.
 */
#include "table/chat/Popup_Chat.h"

#include "core/TextSafety.h"
#include "platform/Device.h"
#include "services/Kernel.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "table/chat/ChatScreens.h"
#include "ui/ScreenNavigator.h"
#include "ui/text/CoreTextInput.h"

namespace {
const QString SCREEN_PLAYERCHAT = "playerChat";
const QString SCREEN_DEALERCHAT = "dealerChat";
const QString CHAT_TAG = "[0]";
} // namespace

void Popup_Chat::build() {
    _screens = add<ScreenNavigator>();
    _screens->addScreen(SCREEN_PLAYERCHAT, [this] { return makePlayerChat(); });
    _screens->addScreen(SCREEN_DEALERCHAT, [this] { return new DealerChatScreen(_dealerLog); });
    showTab(0);
}

QQuickItem* Popup_Chat::screens() const {
    return _screens;
}

void Popup_Chat::showTab(int tab) {
    _tab = tab;
    emit tabChanged();
    _screens->showScreen(tab == 0 ? SCREEN_PLAYERCHAT : SCREEN_DEALERCHAT);
}

View* Popup_Chat::makePlayerChat() {
    auto* screen = new PlayerChatScreen(_chatLog);
    listen(screen, &PlayerChatScreen::lineTyped, [this](const QString& line) { sendChatMessage(line); });
    listen(screen, &PlayerChatScreen::phraseChosen, [this](const QString& phrase) {
        if (sendChatMessage(phrase))
            emit phraseSent(phrase);
    });
    // On Android the first back key after typing only resets this flag, and the next one closes
    // the popup.
    listen(screen, &PlayerChatScreen::typingBegan, [this] { _keyboardOpen = Kernel::device().isAndroid(); });
    return screen;
}

// Gives null while the dealer tab is active, so callers have to test the result.
PlayerChatScreen* Popup_Chat::playerChat() const {
    return qobject_cast<PlayerChatScreen*>(_screens->activeScreen());
}

bool Popup_Chat::sendChatMessage(const QString& msg) {
    if (msg.isEmpty() || _spokeOnceAlready)
        return false;
    ServerTidewire& link = ServerTidewire::Instance();
    link.sendPublicMessage(CHAT_TAG + msg, link.getActiveRoomId());
    sendToRoom("rUA", {{"action", "CHAT: " + StringUtil::stripHTML(CHAT_TAG + msg)}});
    // Without this, a line that has been sent could be offered again as unfinished text.
    RunState::Instance().previouslyEnteredText.clear();
    close();
    return true;
}

void Popup_Chat::open() {
    _spokeOnceAlready = false;
    _keyboardOpen = false;
    setOpen(true);
}

void Popup_Chat::close() {
    // The lock must be set before the focus goes: losing focus finishes the line, which would
    // otherwise be sent half typed.
    _spokeOnceAlready = true;
    if (PlayerChatScreen* screen = playerChat())
        screen->textInput().clearFocus();
    setOpen(false);
}

void Popup_Chat::setOpen(bool open) {
    _open = open;
    setVisible(open);
    emit openChanged();
}

void Popup_Chat::saveTextInChatBox() {
    if (PlayerChatScreen* screen = playerChat())
        RunState::Instance().previouslyEnteredText = screen->textInput().text();
}

void Popup_Chat::closeForTurn() {
    // The text is saved first, since closing the keyboard may end the line and empty the input.
    saveTextInChatBox();
    if (PlayerChatScreen* screen = playerChat())
        screen->textInput().closeKeyboard([this] { setOpen(false); });
    else
        setOpen(false);
}

void Popup_Chat::onBackKey() {
    if (!std::exchange(_keyboardOpen, false))
        close();
}
