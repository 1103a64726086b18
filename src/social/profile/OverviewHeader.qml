import QtQuick
import Velmar.Ui
import Velmar.Social

// The overview's upper panel: picture, name, level and id.
Rectangle {
    id: header
    required property OverviewScreen view
    readonly property real textLeft: avatar.x + avatar.width + 0.25 * height

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panel }
        GradientStop { position: 1; color: Theme.charcoal }
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.hairline }
    FramedAvatar {
        id: avatar
        x: 0.25 * header.height
        anchors.verticalCenter: parent.verticalCenter
        width: height
        height: 0.735 * header.height
        userId: header.view.dbid
    }
    IconButton {
        objectName: "editAvatar"
        x: avatar.x + avatar.width - 0.6 * width
        y: avatar.y + avatar.height - 0.6 * height
        minTouchWidth: 40
        minTouchHeight: 40
        visible: header.view.own
        icon: "profileEdit"
        onTriggered: header.view.editAvatar()
    }
    Caption {
        id: name
        x: header.textLeft
        y: 0.08 * header.height
        width: header.width - x - 56
        height: 0.4 * header.height
        horizontalAlignment: Text.AlignLeft
        text: header.view.player.name
        fontName: "_sans"
        size: 26
        bold: true
    }
    IconButton {
        objectName: "editName"
        x: name.x + name.contentWidth + 10
        anchors.verticalCenter: name.verticalCenter
        minTouchWidth: 40
        minTouchHeight: 40
        visible: header.view.mayRename
        icon: "profileEdit"
        onTriggered: header.view.editName()
    }
    Caption {
        id: level
        x: header.textLeft
        y: 0.48 * header.height
        width: 100
        height: 0.22 * header.height
        horizontalAlignment: Text.AlignLeft
        text: "LEVEL: " + (header.view.player.known ? header.view.player.level : "")
        size: 20
        bold: true
        color: Theme.gold
    }
    Art {
        x: level.x + level.contentWidth + 12
        anchors.verticalCenter: level.verticalCenter
        width: 0.36 * header.width
        visible: header.view.player.known
        name: "profileLevelContainer"
        insetX: 4
        insetY: 4

        Meter {
            anchors.fill: parent
            anchors.margins: 1
            color: "transparent"
            value: header.view.player.levelProgress
        }
        Art { anchors.fill: parent; name: "profileLevelOverlay"; insetX: 4; insetY: 4 }
    }
    Caption {
        x: header.textLeft
        y: 0.72 * header.height
        width: name.width
        height: 0.17 * header.height
        horizontalAlignment: Text.AlignLeft
        text: "ID: " + (header.view.player.known ? header.view.dbid : "")
        color: Theme.silver
    }
}
