import QtQuick
import Velmar.Ui

// An award over its name; with `overlay`, its description lies over the picture.
PulseButton {
    id: tile
    required property string iconUrl
    required property string name
    required property string desc
    required property bool earned
    property real side
    property bool overlay

    pulses: false

    Item {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        width: tile.side
        height: tile.side
        opacity: tile.earned ? 1 : 0.25

        RemotePicture { anchors.fill: parent; anchors.margins: 0.075 * tile.side; url: tile.iconUrl }
        SilverBorder { anchors.margins: 0 }
    }
    Rectangle {
        anchors.fill: icon
        anchors.margins: 0.07 * tile.side
        visible: tile.overlay
        color: "#80000000"

        Caption { anchors.fill: parent; text: tile.desc; size: 16; bold: true; wrapMode: Text.WordWrap }
    }
    Caption {
        x: icon.x
        y: tile.side + 2
        width: tile.side
        height: 0.8 * (tile.height - y)
        verticalAlignment: Text.AlignTop
        text: tile.name
        size: 16
        wrapMode: Text.WordWrap
    }
}
