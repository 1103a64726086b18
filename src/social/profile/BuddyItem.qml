import QtQuick
import Velmar.Ui

// A buddy's picture over their name.
PulseButton {
    id: tile
    required property string dbid
    required property string name
    property bool selected

    pulses: false

    FramedAvatar {
        id: avatar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.06 * tile.height
        width: height
        height: 0.68 * tile.height
        userId: tile.dbid
    }
    Art {
        x: avatar.x + 0.05 * avatar.width
        y: avatar.y + 0.95 * avatar.height - height
        visible: tile.selected
        name: "buddySelected"
    }
    Caption {
        y: 0.88 * tile.height - height / 2
        width: tile.width
        height: 0.2 * tile.height
        text: tile.name
        fontName: "_sans"
        size: 14
        bold: true
    }
}
