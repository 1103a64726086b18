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
    // A single long word that cannot shrink any more in a square draws its letters closer as much as it must, and
    // takes the whole face of the button.
    property bool narrows: false

    x: Stage.w - width - unitsToRight * height - (gapsToRight + 1) * Math.floor(0.01 * Stage.h)
    y: Stage.h - height
    z: pressed ? 1 : 0
    width: units * height
    height: 0.14 * Stage.h

    Art { id: art; name: "normalActionButton"; anchors.fill: parent }
    Caption {
        id: caption
        x: button.narrows ? 1 : 3
        y: button.labelY - height / 2
        width: button.width - 2 * x
        height: 0.7 * button.height
        size: 10
        bold: true
        // With a pixel to spare, as glyphs stand on rounded positions.
        font.letterSpacing: button.narrows ? Math.min(0, (width - 1 - smallest.contentWidth) / text.length) : 0
    }
    SmallestLayout { id: smallest; label: caption; text: button.narrows ? caption.text : "" }
}
