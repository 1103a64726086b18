import QtQuick
import Velmar.Ui
import Velmar.Social

// A cell of the flag grid, framed while it is the chosen one.
PulseButton {
    id: tile
    property alias flagID: flag.flagID
    property bool selected

    pulses: false

    Flag {
        id: flag
        anchors.centerIn: parent
        width: 1.5 * height
        height: 0.8 * tile.height
        radius: 2

        SilverBorder { anchors.margins: -0.1 * tile.height; visible: tile.selected }
    }
}
