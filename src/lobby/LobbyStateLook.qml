import QtQuick
import Velmar.Ui
import Velmar.Lobby

Item {
    id: look
    required property LobbyState view
    readonly property real gap: 10

    BackgroundImage { name: "lobbyBackground" }
    LoadingSprite { objectName: "joining"; x: Stage.w / 2; y: Stage.h / 2; visible: look.view.leaving }

    Item {
        anchors.fill: parent
        visible: !look.view.leaving

        Slot { view: look.view.header; width: Stage.w; height: 0.25 * Stage.h }
        Slot {
            id: rooms
            view: look.view.roomList
            x: look.gap
            y: 0.3 * Stage.h
            width: buddies.x - 2 * look.gap
            height: 0.45 * Stage.h
        }
        // It ends level with the room list's box, and starts a heading higher.
        Slot {
            id: buddies
            view: look.view.buddies
            x: Stage.w - look.gap - width
            y: rooms.y - 0.1125 * rooms.height
            width: 110
            height: 1.375 * rooms.height
        }
        LobbyBottomBar { view: look.view; anchors.fill: parent; margin: look.gap }
    }
}
