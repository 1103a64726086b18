import QtQuick
import Velmar.Ui

// The one button at the foot of an edit screen.
GreenButton {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 0.84 * Stage.h
    width: 0.377 * Stage.h
    height: 0.11 * Stage.h
    label: "OKAY"
}
