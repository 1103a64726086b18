import QtQuick
import Velmar.Ui
import Velmar.Table

// Everything is placed from the seat's point, which is the middle of the picture.
Item {
    id: look
    required property PlayerAtTable view
    readonly property bool own: view.currentSeat
    // The plates are drawn for a phone, and grow with the stage like the places of their texts.
    readonly property real zoom: Stage.h / 320

    SkinButton {
        objectName: "sitButton"
        x: -width / 2
        width: 0.2 * Stage.h
        height: 0.0851 * Stage.h
        visible: look.view.sitShown
        skin: "playerBar"
        insetX: 7
        insetY: 7
        label: "SIT"
        labelSize: 10
        onTriggered: look.view.sit()
    }
    Item {
        visible: look.view.occupied

        AvatarTDW {
            objectName: "avatar"
            name: "leaderboardDefault"
            anchors.centerIn: parent
            width: (look.own ? 0.16 : 0.125) * Stage.h
            height: width
            radius: width / 2
            anchors.alignWhenCentered: false
        }
        Art {
            id: ring
            name: "smallCircle"
            x: -width / 2
            y: x
            width: (look.own ? 0.19 : 0.15) * Stage.h
            height: width
        }
        Item { objectName: "clockPlace" }
        Art {
            id: box
            name: look.own ? "playerBar" : "box"
            x: -width / 2
            y: 0.65 * ring.height - height / 2
            width: implicitWidth * look.zoom
            height: implicitHeight * look.zoom
        }
        Art { name: "userWinner"; anchors.fill: box; visible: look.view.winner }
        Caption {
            objectName: "name"
            x: -width / 2
            y: 0.075 * Stage.h + 0.5 - height / 2
            width: 0.8 * box.width
            height: 14
            visible: !look.own
            text: look.view.name
            fontName: "_sans"
            size: 10
            color: look.view.toAct ? "#F7CB0C" : "#F6F080"
        }
        Caption {
            objectName: "cash"
            x: -width / 2
            y: (look.own ? box.y + box.height / 2 : 0.105 * Stage.h + 2) - height / 2
            width: 0.88 * box.width
            height: 20
            text: look.view.cash
            fontName: "_sans"
            size: look.own ? 14 : 10
        }
        PulseButton {
            objectName: "profileArea"
            x: -width / 2
            y: -ring.height / 2
            width: (look.own ? 0.85 : 0.8) * box.width
            height: (look.own ? 0.25 : 0.215) * Stage.h
            pulses: false
            onTriggered: look.view.openProfile()
        }
        IconButton {
            objectName: "giftButton"
            x: (look.own ? -0.13 * Stage.h : look.view.giftOffset.x) - width / 2
            // It keeps below the line with the player's chips.
            y: Math.max((look.own ? -0.1 * Stage.h : look.view.giftOffset.y - 0.02 * Stage.h) - height / 2,
                        0.055 * Stage.h - look.view.y)
            minTouchWidth: 28
            minTouchHeight: 28
            visible: !look.view.hideGiftIcon
            opacity: look.view.hasGift ? 0 : 1
            icon: pressed ? "buyPlayerGiftSelected" : "buyPlayerGift"
            pulses: false
            onTriggered: look.view.openGiftShop()
        }
    }
}
