import QtQuick
import Velmar.Ui

// The frame around a picture or tile. It lies over the edge of its parent.
Art {
    name: "silverBorder"
    insetX: 6
    insetY: 6
    anchors.fill: parent
    anchors.margins: -2
}
