import QtQuick
import Velmar.Ui

// A button of the action bar. Its places are counted in square units from the stage's right edge.
PulseButton {
    id: button
    property int unitsToRight: 0
    property int gapsToRight: 0
    property int units: 1
    property alias skin: art.name
    property alias label: caption.text
    property alias labelSize: caption.size
    property real labelY: height / 2.25

    x: Stage.w - width - unitsToRight * height - (gapsToRight + 1) * Math.floor(0.01 * Stage.h)
    y: Stage.h - height
    z: pressed ? 1 : 0
    width: units * height
    height: 0.14 * Stage.h

    Art { id: art; name: "normalActionButton"; anchors.fill: parent }
    Caption {
        id: caption
        x: 3
        y: button.labelY - height / 2
        width: button.width - 6
        height: 0.7 * button.height
        size: 10
        bold: true
    }
}
