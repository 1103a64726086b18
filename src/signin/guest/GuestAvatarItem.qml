import QtQuick
import Velmar.Ui

// A cell of an avatar grid: the picture, framed while it is the chosen one.
PulseButton {
    id: tile
    property alias url: picture.url
    property bool selected: false

    pulses: false

    RemotePicture {
        id: picture
        anchors.centerIn: parent
        width: height
        height: 0.8 * tile.height
        name: "leaderboardDefault"
        radius: 3

        SilverBorder { anchors.margins: -4; visible: tile.selected }
    }
}
