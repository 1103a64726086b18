import QtQuick
import Velmar.Ui

// A step of the daily bonus's ladder. Its two sizes are in stage heights.
Item {
    id: step
    required property int number
    required property string picture
    required property size plain
    required property size glowing
    property bool current: false
    readonly property size shown: current ? glowing : plain

    width: (Math.max(plain.width, 0.12) + 0.06) * Stage.h
    height: 0.17 * Stage.h

    Art {
        name: step.picture + (step.current ? "Glow" : "")
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.06 * Stage.h - height / 2
        width: step.shown.width * Stage.h
        height: step.shown.height * Stage.h
    }
    Caption {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: "DAY " + step.number
        bold: step.current
        color: step.current ? Theme.gold : Theme.muted
    }
}
