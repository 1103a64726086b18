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
        symmetric: true
        x: (Stage.w - width) / 2
        width: Math.min(Stage.w, Stage.h * implicitWidth / implicitHeight)
    }
    // The logo printed on the felt. Its picture is the square of the felt's drawing that holds it, just above the
    // middle, a quarter of the felt's height on each side; the felt is as high as the stage and centred on it.
    Art {
        name: "tableLogo"
        x: Stage.w / 2 - width / 2
        y: Stage.h / 4
        width: Stage.h / 4
        height: Stage.h / 4
    }
}
