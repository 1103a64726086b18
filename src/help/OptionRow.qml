import QtQuick
import Velmar.Ui

// A line of the settings panel under its divider. The whole row works its switch.
Item {
    id: row
    property alias label: caption.text
    property bool hasSwitch: false
    property bool on: false
    signal triggered

    width: 0.5 * Stage.h
    height: 0.125 * Stage.h

    Art { name: "leaveLine"; width: row.width }
    PulseButton {
        id: area
        anchors.centerIn: parent
        width: row.width
        height: 0.1 * Stage.h
        pulses: false
        onTriggered: row.triggered()

        Caption {
            id: caption
            width: row.hasSwitch ? toggle.x - 4 : area.width
            height: area.height
            size: 18
            color: area.pressed ? Theme.gold : "white"
            horizontalAlignment: Text.AlignLeft
        }
        Art {
            id: toggle
            name: row.on ? "settingsOn" : "settingsOff"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.hasSwitch
        }
    }
}
