import QtQuick
import Velmar.Ui

// The cross of a popup's bar or a banner: at the right, on the middle of its parent.
IconButton {
    icon: "cross"
    x: 0.93 * parent.width - width / 2
    anchors.verticalCenter: parent.verticalCenter
    minTouchWidth: 4 * width
    minTouchHeight: parent.height
}
