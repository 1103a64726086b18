import QtQuick
import Velmar.Ui

// What a purchase screen has to say, a quarter of the way down.
Caption {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 0.25 * parent.height - height / 2
    width: 0.9 * Stage.w
    height: 0.15 * Stage.h
    size: Theme.popUpHeaderSize
    wraps: true
}
