import QtQuick
import Velmar.Ui

// A screen's heading, in the store's bar just above the screen.
Caption {
    x: 0.12 * Stage.w
    y: -height
    width: 0.76 * Stage.w
    height: Theme.barHeight
    size: Theme.popUpHeaderSize
    bold: true
}
