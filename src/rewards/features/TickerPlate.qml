import QtQuick
import Velmar.Ui

// The plate of a ticker, with its figure in black.
Art {
    property alias text: figure.text

    Caption { id: figure; anchors.fill: parent; anchors.margins: 3; size: 13; color: "black" }
}
