#pragma once

#include "help/State_Options.h"
#include "lobby/LobbyHeader.h"
#include "lobby/OnlineCount.h"
#include "lobby/UnreadCount.h"
#include "lobby/rooms/RoomList.h"
#include "ui/popups/Popup.h"

class LeaderboardDrawer;

/// The screen in which a signed-in player chooses a table.
class LobbyState : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(LobbyHeader* header MEMBER _header CONSTANT)
    Q_PROPERTY(RoomList* roomList MEMBER _roomList CONSTANT)
    Q_PROPERTY(QQuickItem* buddies MEMBER _buddies CONSTANT)
    Q_PROPERTY(UnreadCount* unreadCount MEMBER _unreadCount CONSTANT)
    Q_PROPERTY(OnlineCount* onlineCount MEMBER _onlineCount CONSTANT)
    Q_PROPERTY(bool isGuest READ isGuest CONSTANT)
    Q_PROPERTY(QQuickItem* featureMenu MEMBER _featureMenu NOTIFY featureMenuBuilt)
    Q_PROPERTY(bool featureMenuOpen MEMBER _featureMenuOpen NOTIFY featureMenuToggled)
    /// A table is being joined; only the background and a spinner remain.
    Q_PROPERTY(bool leaving MEMBER _leaving NOTIFY leavingChanged)

public:
    [[nodiscard]] bool isGuest() const;
    /// Takes the lobby out of the player's hands until the next state switch disposes of it.
    /// Every `TableJoin::join` does this by itself.
    void destroy();

public slots:
    void openProfile();
    void openChipStore();
    void openMessageCenter();
    void openLeaderboard();
    void toggleFeatureMenu();
    void openSettings();
    void askToUseSocialNetwork();

signals:
    void featureMenuBuilt();
    void featureMenuToggled();
    void leavingChanged();

protected:
    void build() override;
    void start() override;

private:
    void listenToServer();
    void onDailyCash(const Fields& message);
    void openRequestedPopups();
    void onTouch(QPointF point);
    void onBackKey();
    /// False when it was not open.
    bool closeSettings();

    LobbyHeader* _header = nullptr;
    RoomList* _roomList = nullptr;
    QQuickItem* _buddies = nullptr;
    UnreadCount* _unreadCount = nullptr;
    OnlineCount* _onlineCount = nullptr;
    LeaderboardDrawer* _leaderboard = nullptr;
    State_Options* _settings = nullptr;
    QPointer<Popup> _chipStore;
    QQuickItem* _featureMenu = nullptr;
    bool _dailyCashShown = false;
    bool _featureMenuOpen = false;
    bool _leaving = false;
};
