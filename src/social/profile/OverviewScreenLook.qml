import QtQuick
import Velmar.Ui
import Velmar.Social

Item {
    id: look
    required property OverviewScreen view
    readonly property bool known: view.player.known
    readonly property bool isVip: view.player.vipTimeLeft !== ""
    readonly property bool mayAct: known && !view.own

    OverviewHeader { id: header; view: look.view; width: look.width; height: 0.367 * look.height }
    Row {
        id: facts
        readonly property real cellWidth: look.width / 3
        y: header.height + 0.035 * look.height
        height: 0.37 * look.height

        OverviewFact {
            width: facts.cellWidth
            height: facts.height
            opacity: look.known ? 1 : 0
            enabled: false
            icon: look.isVip ? "profileVIP" : "profileNoVIP"
            caption: look.isVip ? "EXPIRES" : ""
            value: look.view.player.vipTimeLeft
        }
        OverviewFact {
            width: facts.cellWidth
            height: facts.height
            enabled: look.view.own
            icon: "profileVelmarChip"
            caption: "CHIPS"
            value: look.view.player.chips
            onTriggered: look.view.buyChips()
        }
        OverviewFact {
            width: facts.cellWidth
            height: facts.height
            enabled: look.view.own
            caption: "COUNTRY"
            onTriggered: look.view.editFlag()

            // "No country" stays in sight until the player's own flag has loaded.
            Flag {
                objectName: "flagButton"
                anchors.centerIn: parent
                width: 1.5 * height
                height: 0.8 * parent.height
                radius: 3
                flagID: 0

                Flag { anchors.fill: parent; radius: 3; flagID: look.view.player.flag }
            }
        }
    }
    IconButton {
        id: block
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.785 * look.height
        width: height
        height: 0.125 * look.height
        minTouchWidth: 2 * width
        visible: look.mayAct
        opacity: look.view.player.blocked ? 1 : 0.5
        icon: "blockButton"
        onTriggered: look.view.toggleBlock()
    }
    Caption {
        id: blockLabel
        anchors.horizontalCenter: block.horizontalCenter
        y: block.y + block.height + 3
        visible: look.mayAct
        text: look.view.player.blocked ? "UN-BLOCK USER" : "BLOCK USER"
    }
    IconButton {
        id: buddies
        x: 2.5 * facts.cellWidth - width / 2
        y: block.y + block.height - height
        width: 2.1 * height
        height: 0.15 * look.height
        enabled: !look.view.own
        icon: "profileBuddies"
        onTriggered: look.view.toggleBuddy()

        Caption {
            anchors.fill: parent
            anchors.margins: 5
            anchors.leftMargin: 0.38 * buddies.width
            anchors.rightMargin: 8
            visible: look.known
            text: look.view.player.buddyCount + "\nBUDDIES"
            size: 16
            bold: true
        }
    }
    Caption {
        anchors.horizontalCenter: buddies.horizontalCenter
        y: blockLabel.y
        visible: look.mayAct
        text: look.view.player.buddyLabel
    }
}
