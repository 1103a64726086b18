import QtQuick
import Velmar.Ui
import Velmar.Lobby

// The row of buttons and counters along the bottom of the lobby. It fills the stage.
Item {
    id: bar
    required property LobbyState view
    property real margin
    readonly property real freeLeft: leaderboard.x + leaderboard.width
    readonly property real freeWidth: playNow.x - freeLeft

    component BarButton: IconButton {
        property real centre

        x: centre - width / 2
        y: 0.925 * Stage.h - height / 2
        minTouchWidth: 36
        minTouchHeight: 36
    }

    BarButton { id: leaderboard; icon: "lobbyLeaderboard"; x: bar.margin; onTriggered: bar.view.openLeaderboard() }
    BarButton {
        icon: "facebook"
        centre: bar.freeLeft + 0.25 * bar.freeWidth
        visible: bar.view.isGuest
        onTriggered: bar.view.askToUseSocialNetwork()
    }
    BarButton {
        icon: "lobbySettingsButton"
        centre: bar.freeLeft + (bar.view.isGuest ? 0.75 : 0.66) * bar.freeWidth
        onTriggered: bar.view.openSettings()
    }
    SkinButton {
        id: playNow
        x: 0.5 * Stage.w - width / 2
        y: 0.925 * Stage.h - height / 2
        width: 0.29 * Stage.h
        height: 0.076 * Stage.h
        minTouchHeight: 36
        skin: "playNow"
        label: "PLAY NOW"
        labelSize: 14
        onTriggered: bar.view.roomList.requestBestRoom()
    }

    BarButton {
        id: envelope
        icon: "lobbyEmail"
        centre: Stage.w - 0.375 * Stage.h
        y: 0.91 * Stage.h - height / 2
        onTriggered: bar.view.openMessageCenter()
    }
    Slot {
        id: unread
        view: bar.view.unreadCount
        anchors.horizontalCenter: envelope.horizontalCenter
        y: 0.942 * Stage.h
        width: 32
        height: 0.045 * Stage.h
    }
    Caption {
        id: online
        x: Stage.w - bar.margin - width
        anchors.verticalCenter: envelope.verticalCenter
        width: 0.28 * Stage.h
        text: "PLAYERS ONLINE"
        size: 10
        color: Theme.silver
    }
    Slot { view: bar.view.onlineCount; x: online.x; y: unread.y; width: online.width; height: unread.height }

    // Above the rest of the lobby, and under its own button.
    Slot { view: bar.view.featureMenu; visible: bar.view.featureMenuOpen }
    BarButton {
        objectName: "featureButton"
        icon: "lobbyFeature"
        centre: bar.freeLeft + (bar.view.isGuest ? 0.5 : 0.33) * bar.freeWidth
        onTriggered: bar.view.toggleFeatureMenu()
    }
}
