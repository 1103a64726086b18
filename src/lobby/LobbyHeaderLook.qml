import QtQuick
import Velmar.Ui
import Velmar.Lobby

Item {
    id: look
    required property LobbyHeader view

    component Plaque: Art { width: 0.48 * Stage.h; height: 0.23 * Stage.h }
    component Line: Caption { height: 0.05 * Stage.h; horizontalAlignment: Text.AlignLeft }

    Art {
        name: "lobbyLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.025 * Stage.h
        width: Math.min(0.6 * Stage.h, Stage.w - 0.95 * Stage.h)
        height: 0.225 * Stage.h
        fill: Art.Fit
    }
    Plaque { name: "lobbyLeftBlob" }
    Plaque { name: "lobbyRightBlob"; anchors.right: parent.right }

    FramedAvatar {
        id: avatar
        objectName: "ownAvatar"
        x: 0.032 * Stage.h
        y: 0.06 * Stage.h
        width: 0.1 * Stage.h
        height: width
        userId: look.view.userId
    }
    Column {
        x: 0.155 * Stage.h
        y: 0.046 * Stage.h
        width: 0.235 * Stage.h

        Line { width: parent.width; text: look.view.name; size: 14; bold: true }
        Row {
            spacing: 3

            Line { text: "LEVEL:"; size: 10; color: Theme.silver }
            Line { text: look.view.level; size: 10; bold: true; color: Theme.gold }
        }
        Art {
            name: "levelContainer"
            width: 0.21 * Stage.h

            Meter {
                anchors.fill: parent
                anchors.margins: 1
                color: "transparent"
                fillColor: Theme.gold
                value: look.view.levelProgress
            }
        }
    }
    PulseButton {
        objectName: "profileButton"
        x: avatar.x
        y: 0.035 * Stage.h
        width: 0.3 * Stage.h
        height: 0.15 * Stage.h
        pulseObject: avatar
        onTriggered: look.view.profileTouched()
    }

    Art {
        id: chip
        name: "dailyBonusOneChip"
        x: Stage.w - 0.35 * Stage.h - width / 2
        y: 0.06 * Stage.h
        width: 0.0944 * Stage.h
        height: width
    }
    Column {
        x: chip.x + chip.width + 5
        y: 0.055 * Stage.h
        width: Stage.w - x - 6
        visible: look.view.chips !== ""

        Line { text: "CHIPS"; size: 11; bold: true; color: Theme.warning }
        Line { width: parent.width; text: look.view.chips; size: 16; bold: true }
    }
    PulseButton {
        x: chip.x - 4
        width: 0.8 * Stage.h
        height: 0.235 * Stage.h
        pulseObject: chip
        onTriggered: look.view.chipsTouched()
    }
}
