pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Lobby

// The box reaches below the view, by the row of its controls.
Item {
    id: look
    required property RoomList view
    readonly property real border: 4

    RoomListContainer {
        view: look.view
        width: look.width
        height: 1.2625 * look.height
        controlsTop: rows.y + rows.height
    }
    Slot { id: tabs; view: look.view.tabs; width: look.width; height: 0.25 * look.height + 0.03 * Stage.h }
    RoomListHeader {
        id: header
        view: look.view
        x: look.border
        anchors.top: tabs.bottom
        width: look.width - 2 * look.border
        height: 0.1 * look.height
    }
    VirtualList {
        id: rows
        objectName: "rows"
        x: header.x
        anchors.top: header.bottom
        width: header.width
        height: 1.075 * look.height - y
        model: look.view.list

        delegate: RoomListItem {
            width: rows.width
            restingHeight: 1.5 * (Stage.isPhone ? 0.159 : 0.13) * look.height
            columnSizes: look.view.columnSizes
            highlighted: roomId === look.view.selectedID
            onTriggered: look.view.select(roomId)
            onDoubleTapped: look.view.onJoinTablePressed()
        }
    }
    LoadingSprite {
        objectName: "roomsLoading"
        x: rows.x + rows.width / 2
        y: rows.y + rows.height / 2
        visible: look.view.loading
    }
}
