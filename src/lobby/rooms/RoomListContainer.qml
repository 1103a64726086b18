import QtQuick
import Velmar.Ui
import Velmar.Lobby

// The box around the room list, with the filters, refresh and Join Table along its bottom.
Art {
    id: box
    required property RoomList view
    property real controlsTop

    name: "friendsBackground"
    insetX: 13
    insetY: 18

    component Filter: PulseButton {
        id: filter
        property bool on
        property alias label: caption.text

        width: caption.x + caption.width + 12
        height: parent.height
        pulses: false

        Art {
            id: toggle
            name: filter.on ? "roomListToggleOn" : "roomListToggleOff"
            anchors.verticalCenter: parent.verticalCenter
        }
        Caption { id: caption; x: toggle.width + 5; height: filter.height; size: 11 }
    }

    Item {
        y: box.controlsTop
        width: box.width
        height: box.height - y - 1

        Filter { x: 7; label: "Hide Empty"; on: box.view.noEmptyTables; onTriggered: box.view.toggleHideEmpty() }
        Filter {
            x: box.width / 3
            label: "Hide Full"
            on: box.view.noFullTables
            onTriggered: box.view.toggleHideFull()
        }
        IconButton {
            objectName: "refreshRooms"
            icon: "roomListRefresh"
            x: 2 * box.width / 3 - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 0.0638 * Stage.h
            height: width
            minTouchWidth: 2 * width
            minTouchHeight: parent.height
            onTriggered: box.view.requestRoomList()
        }
        SkinButton {
            x: box.width - width - 7
            anchors.verticalCenter: parent.verticalCenter
            width: 0.23 * Stage.h
            height: 0.0638 * Stage.h
            minTouchHeight: parent.height
            visible: box.view.selectedID >= 0
            skin: "joinTableSelected"
            insetX: 7
            insetY: 7
            label: "Join Table"
            labelSize: 11
            onTriggered: box.view.onJoinTablePressed()
        }
    }
}
