import QtQuick
import Velmar.Ui

// A plain button of one flat colour.
PulseButton {
    id: button
    property color normCol: Theme.panel
    property color overCol: Theme.hairline
    property color textNormCol: "white"
    property alias label: caption.text
    property alias fontSize: caption.size

    pulses: false

    Rectangle { anchors.fill: parent; color: button.pressed ? button.overCol : button.normCol }
    Caption {
        id: caption
        anchors.fill: parent
        anchors.margins: 1
        size: 16
        color: button.textNormCol
    }
}
