import QtQuick
import Velmar.Ui

// An amount under its label.
Column {
    id: figure
    property alias label: words.text
    property alias amount: number.text
    property alias amountColor: number.color

    // The label may come near the edges, so that the longest keeps a legible size on a small screen.
    Caption { id: words; x: 2; width: figure.width - 4; height: 0.045 * Stage.h; size: 9; color: Theme.silver }
    Caption {
        id: number
        x: 4
        width: figure.width - 8
        height: 0.06 * Stage.h
        size: 16
        bold: true
        color: Theme.gold
    }
}
