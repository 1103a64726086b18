import QtQuick
import Velmar.Ui

// A scrolling grid with as many tiles to a row as fit, spread over its width.
VirtualGrid {
    property real tileWidth
    property real gap: 5

    cellWidth: Math.max(1, Math.floor(width / Math.max(1, Math.floor(width / (tileWidth + gap)))))
}
