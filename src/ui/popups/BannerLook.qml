import QtQuick
import Velmar.Ui

Item {
    id: look
    required property Banner view

    Art {
        id: bar
        name: "levelUpBar"
        y: (look.view.drop - 1) * height
        width: Stage.w
        visible: look.view.drop > 0

        MouseArea { anchors.fill: parent }
        Caption {
            anchors.centerIn: parent
            width: 0.78 * bar.width
            height: bar.height
            text: look.view.text
            fontName: look.view.fontName
            size: Theme.popUpHeaderSize
            bold: true
        }
        CloseCross { pulses: false; minTouchHeight: 4 * height; onTriggered: look.view.onCross() }
    }
}
