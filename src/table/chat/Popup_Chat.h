#pragma once

#include "ui/View.h"

class PlayerChatScreen;
class ScreenNavigator;
class TableLog;

/// The chat panel with its two tabs. It lets the player say one line each time it is opened.
class Popup_Chat : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQuickItem* screens READ screens CONSTANT)
    Q_PROPERTY(int tab MEMBER _tab NOTIFY tabChanged)

public:
    Popup_Chat(TableLog& chatLog, TableLog& dealerLog) : _chatLog(chatLog), _dealerLog(dealerLog) {}

    [[nodiscard]] QQuickItem* screens() const;

    [[nodiscard]] bool isOpen() const { return _open; }
    void open();
    /// Whatever is typed and not yet sent is dropped.
    void close();
    /// Gets out of the way of the player's turn, and keeps what is typed for later.
    void closeForTurn();
    /// The first press only puts the keyboard down, if it is up.
    void onBackKey();

public slots:
    void showTab(int tab);

signals:
    void phraseSent(const QString& phrase);
    void openChanged();
    void tabChanged();

protected:
    void build() override;

private:
    [[nodiscard]] View* makePlayerChat();
    /// Null while the other tab is shown.
    [[nodiscard]] PlayerChatScreen* playerChat() const;
    bool sendChatMessage(const QString& msg);
    void setOpen(bool open);
    void saveTextInChatBox();

    TableLog& _chatLog;
    TableLog& _dealerLog;
    ScreenNavigator* _screens = nullptr;
    int _tab = 0;
    bool _open = false;
    bool _spokeOnceAlready = false;
    bool _keyboardOpen = false;
};
