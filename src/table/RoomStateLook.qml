import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    required property RoomState view

    // The felt must keep its size, since the seats stand by the stage's height. A very wide stage gets dark sides.
    Rectangle { anchors.fill: parent; color: "#0C0A0C"; visible: felt.width < Stage.w }
    BackgroundImage {
        id: felt
        name: "background"
        x: (Stage.w - width) / 2
        width: Math.min(Stage.w, Stage.h * implicitWidth / implicitHeight)
    }
}
