#pragma once

#include "ui/ScreenNavigator.h"
#include "ui/popups/Popup.h"

struct InboxMessage;

/// The popup of the player's messages: the inbox, and the reader of one message.
class State_MessageCenter : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ScreenNavigator* screenNav MEMBER _screenNav CONSTANT)
    Q_PROPERTY(QString heading READ heading NOTIFY headingChanged)
    Q_PROPERTY(int messageCount MEMBER _messageCount NOTIFY messageCountChanged)

public:
    static constexpr auto SCREEN_INBOX = "inbox";
    static constexpr auto SCREEN_BIGMESSAGE = "bigmessage";

    /// The lobby's back key: from the reader to the inbox, from there out. False when the popup is not open.
    static bool takeBackKey();

    [[nodiscard]] QString heading() const { return isReading() ? "VELMAR ADMIN" : "MESSAGE CENTER"; }
    void setMessageCount(int count);
    void showInbox() { _screenNav->showScreen(SCREEN_INBOX); }
    void openBigMessage(const InboxMessage& message);

signals:
    void headingChanged();
    void messageCountChanged();

protected:
    void build() override;
    void start() override { showInbox(); }

private:
    [[nodiscard]] bool isReading() const { return _screenNav->activeScreenID() == SCREEN_BIGMESSAGE; }

    ScreenNavigator* _screenNav = nullptr;
    int _messageCount = 0;
};
