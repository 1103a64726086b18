import QtQuick
import Velmar.Ui

// A horizontal progress bar from 0 to 1. A value that is no number shows as empty.
Plate {
    id: meter
    property real value: 0
    property color fillColor: Theme.red

    cornerRadius: height / 2

    Plate {
        width: meter.value > 0 ? Math.max(height, Math.min(1, meter.value) * meter.width) : 0
        height: meter.height
        cornerRadius: meter.cornerRadius
        color: meter.fillColor
    }
}
