import QtQuick
import Velmar.Ui

// A slider from 0 to 1 between a minus and a plus button. It only reports; its owner sets `value`.
Item {
    id: slider
    property real value: 0
    signal moved(real value)
    signal stepped(int steps)

    IconButton {
        id: minus
        icon: "minus"
        anchors.verticalCenter: parent.verticalCenter
        minTouchWidth: 44
        minTouchHeight: 44
        onTriggered: slider.stepped(-1)
    }
    IconButton {
        icon: "plus"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        minTouchWidth: 44
        minTouchHeight: 44
        onTriggered: slider.stepped(1)
    }
    MouseArea {
        id: track
        readonly property real travel: width - thumb.width

        objectName: "slider"
        anchors.fill: parent
        anchors.leftMargin: minus.width + 12
        anchors.rightMargin: minus.width + 12
        onPressed: mouse => slider.moved((mouse.x - thumb.width / 2) / travel)
        onPositionChanged: mouse => slider.moved((mouse.x - thumb.width / 2) / travel)

        Art { name: "scrollbarBackground"; anchors.verticalCenter: parent.verticalCenter; width: track.width; insetX: 5 }
        Art { id: thumb; name: "scrollbar"; anchors.verticalCenter: parent.verticalCenter; x: slider.value * track.travel }
    }
}
