/*
 * Switches the popup between the inbox and the reader of one message. Both screens get a reference
 * to this object and call back into it to open a message, return to the inbox or set the count.
 */
#include "social/inbox/State_MessageCenter.h"

#include "social/inbox/BigMessageScreen.h"
#include "social/inbox/InboxScreen.h"
#include "ui/popups/PopupManager.h"

void State_MessageCenter::build() {
    _screenNav = add<ScreenNavigator>(ScreenNavigator::Transition::Slide);
    _screenNav->addScreen(SCREEN_INBOX, [this] { return new InboxScreen(*this); });
    // The heading is derived from the active screen, so each change of screen has to announce it.
    listen(_screenNav, &ScreenNavigator::screenChanged, [this] { emit headingChanged(); });
}

void State_MessageCenter::setMessageCount(int count) {
    _messageCount = count;
    emit messageCountChanged();
}

void State_MessageCenter::openBigMessage(const InboxMessage& message) {
    // The message is captured by value, so the factory does not depend on the caller's reference.
    _screenNav->addScreen(SCREEN_BIGMESSAGE, [this, message] { return new BigMessageScreen(*this, message); });
    _screenNav->showScreen(SCREEN_BIGMESSAGE);
}

bool State_MessageCenter::takeBackKey() {
    auto* center = PopupManager::getInstance().find<State_MessageCenter>();
    if (!center)
        return false;
    if (center->isReading())
        center->showInbox();
    else
        center->close();
    return true;
}
