import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property TableChrome view
    readonly property real step: leave.width + Math.floor(0.01 * Stage.h)

    ChromeButton {
        id: leave
        icon: look.view.satOut ? "leaveButtonSatOut" : "leaveButton"
        x: 0.015 * Stage.h
        y: 5
        visible: !look.view.leaveMenuOpen
        onTriggered: look.view.leaveOptionsButtonTriggered()
    }
    ChromeButton {
        id: leaderboard
        icon: "leaderboardButton"
        x: leave.x
        y: Stage.h - height
        onTriggered: look.view.leaderBoardTriggered()
    }
    ChromeButton {
        icon: "chatButton"
        x: leaderboard.x + look.step
        y: leaderboard.y
        visible: !look.view.chatOpen
        enabled: look.view.chatEnabled
        opacity: enabled ? 1 : 0.5
        onTriggered: look.view.chatButtonTriggered()
    }
    ChromeButton {
        objectName: "featureButton"
        icon: look.view.featureMenuOpen ? "featureOpen" : "featureClosed"
        x: leaderboard.x + 2 * look.step
        y: leaderboard.y
        onTriggered: look.view.featureButtonTriggered()
    }
    ChromeButton {
        id: store
        icon: "velmarButton"
        x: Stage.w - width - 5
        y: 5
        onTriggered: look.view.buyChipsButtonTriggered()
    }
    ChromeButton {
        icon: "settingsButton"
        x: store.x - look.step
        y: store.y
        onTriggered: look.view.settingsButtonTriggered()
    }
    Caption {
        x: (Stage.w - width) / 2
        y: 0.03 * Stage.h - height / 2
        width: 0.33 * Stage.w
        height: 0.05 * Stage.h
        text: look.view.bankText
        size: 16
        bold: true
    }
}
