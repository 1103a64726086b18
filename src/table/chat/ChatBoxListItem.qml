import QtQuick
import Velmar.Ui

// The button of one quick phrase.
PulseButton {
    property alias label: caption.text

    width: 0.25 * Stage.h
    height: 0.106 * Stage.h

    Art {
        name: "blackBox"
        anchors.fill: parent
        anchors.margins: 2
        anchors.bottomMargin: 5
        insetX: 7
        insetY: 7

        SilverBorder {}
        Caption {
            id: caption
            anchors.fill: parent
            anchors.margins: 3
            size: 11
            font.letterSpacing: -1
            font.wordSpacing: 3
        }
    }
}
