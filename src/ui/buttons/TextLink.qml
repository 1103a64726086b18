import QtQuick
import Velmar.Ui

// An underlined text that can be tapped.
PulseButton {
    property alias label: caption.text
    property alias size: caption.size
    property alias bold: caption.bold

    pulses: false
    implicitWidth: caption.implicitWidth
    implicitHeight: caption.implicitHeight
    baselineOffset: caption.baselineOffset
    minTouchHeight: 32
    opacity: pressed ? 0.6 : 1

    Caption { id: caption }
    Rectangle { y: caption.baselineOffset + 3; width: parent.width; height: 1; color: caption.color }
}
