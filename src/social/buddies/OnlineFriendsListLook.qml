pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Social

Art {
    id: look
    required property OnlineFriendsList view
    readonly property real margin: 6

    name: "friendsBackground"
    insetX: 13
    insetY: 18

    // The heading stands on a third of the width and the count on two thirds. Centred there rather than starting
    // there, or "Friends" would run into the count in a box this narrow.
    Item {
        id: heading
        width: look.width
        height: 0.085 * Stage.h

        Caption { x: look.width / 3 - width / 2; height: heading.height; text: "Friends"; bold: true }
        Caption {
            objectName: "onlineFriends"
            x: 2 * look.width / 3 - width / 2
            height: heading.height
            text: list.count
            bold: true
            color: Theme.gold
        }
    }
    VirtualList {
        id: list
        x: look.margin
        y: heading.height
        width: look.width - 2 * x
        height: refresh.y - 4 - y
        flickableDirection: Flickable.VerticalFlick
        model: look.view.friends

        delegate: OnlineFriendListItem {
            width: list.width
            highlighted: index === look.view.selected
            onTriggered: look.view.select(index)
        }
    }
    IconButton {
        id: refresh
        objectName: "refreshFriends"
        x: look.margin
        y: look.height - height - look.margin
        width: height
        height: 0.0638 * Stage.h
        icon: "roomListRefresh"
        onTriggered: look.view.requestFriendList()
    }
    SkinButton {
        objectName: "joinFriend"
        x: look.width - width - look.margin
        y: refresh.y
        // Wider where the label needs it, as far as the refresh button allows.
        width: Math.min(Math.max(0.193 * Stage.h, labelRoom), look.width - refresh.width - 3 * look.margin)
        height: refresh.height
        visible: look.view.selected >= 0
        skin: "joinTableSelected"
        insetX: 7
        insetY: 7
        label: "JOIN ROOM"
        labelSize: 8
        onTriggered: look.view.joinRoom()
    }
}
