import QtQuick
import Velmar.Ui

// What nearly every popup stands in: a red bar with the heading and the close cross, over a black body.
Item {
    id: frame
    property alias heading: title.text
    property bool closable: true
    property bool crossPulses: true
    property real bodyTop: Theme.barHeight
    property real lineY: 0.9
    readonly property real bodyHeight: height - bodyTop
    signal crossTriggered

    implicitWidth: Stage.w
    implicitHeight: Stage.h

    Rectangle { anchors.fill: parent; color: "black" }
    Art {
        id: bar
        name: "topRedBar"
        width: frame.width
        height: frame.bodyTop

        Caption {
            id: title
            anchors.centerIn: parent
            width: 0.76 * bar.width
            height: bar.height
            size: Theme.popUpHeaderSize
            bold: true
        }
        CloseCross { visible: frame.closable; pulses: frame.crossPulses; onTriggered: frame.crossTriggered() }
    }
    Art { name: "line"; y: frame.lineY * bar.height; width: frame.width; height: 0.024 * Stage.h }
}
