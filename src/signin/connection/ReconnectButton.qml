import QtQuick
import Velmar.Ui

GreenButton {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 0.26 * Stage.h
    height: 0.065 * Stage.h
    minTouchHeight: 0.12 * Stage.h
    label: "Reconnect"
    labelSize: 14
}
