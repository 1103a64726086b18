import QtQuick
import Velmar.Ui

// A cell of an avatar grid: the picture, framed while it is the chosen one.
PulseButton {
    id: tile
    property alias url: picture.url
    property bool selected: false
    /// The picture's side; the rest of the cell is the gap to the next tile.
    required property real tileSize

    pulses: false

    RemotePicture {
        id: picture
        anchors.centerIn: parent
        width: tile.tileSize
        height: tile.tileSize
        name: "leaderboardDefault"
        radius: 3

        SilverBorder { anchors.margins: -4; visible: tile.selected }
    }
}
