import QtQuick
import Velmar.Ui

// A button with a scale-9 skin, a label and perhaps an icon before it.
PulseButton {
    id: button
    property alias skin: art.name
    property alias insetX: art.insetX
    property alias insetY: art.insetY
    property alias label: caption.text
    property alias labelSize: caption.size
    property alias labelFont: caption.fontName
    property alias labelColor: caption.color
    property alias icon: symbol.name
    readonly property real iconGap: 10
    readonly property real iconRoom: icon === "" ? 0 : symbol.width + iconGap
    /// The label itself, for a look that measures it.
    readonly property alias labelItem: caption
    /// How wide the button must be for its label to keep its size.
    readonly property real labelRoom: caption.implicitWidth + caption.anchors.leftMargin + caption.anchors.rightMargin

    implicitWidth: 0.3 * Stage.h
    implicitHeight: 0.1 * Stage.h

    Art { id: art; anchors.fill: parent }
    Art {
        id: symbol
        x: (button.width - caption.contentWidth - button.iconRoom) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: height
        height: 0.55 * button.height
        fill: Art.Fit
    }
    Caption {
        id: caption
        anchors.fill: parent
        anchors.leftMargin: 5 + button.iconRoom
        anchors.rightMargin: 5
        bold: true
    }
}
