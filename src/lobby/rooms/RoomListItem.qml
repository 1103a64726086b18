pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Lobby

// A room's row. It grows where its stakes need more lines.
PulseButton {
    id: row
    required property int index
    required property int roomId
    required property bool greyHighlight
    required property var cells
    required property var stackedCells
    property var columnSizes: []
    property bool highlighted: false
    property real restingHeight

    objectName: "room" + roomId
    pulses: false
    height: fit.rowHeight

    // Unseen: the font and the legible size of every cell.
    Caption { id: cellLook; visible: false }
    RoomRowFit {
        id: fit
        font: cellLook.font
        legible: cellLook.legible
        cells: row.cells
        stackedCells: row.stackedCells
        columnSizes: row.columnSizes
        rowWidth: row.width
        restingHeight: row.restingHeight
    }

    Rectangle { anchors.fill: parent; color: row.greyHighlight ? "#F2F2F2" : "white" }
    Rectangle { anchors.bottom: parent.bottom; width: row.width; height: 1; color: "#DADCE0" }
    Art { name: "lobbyTableSelected"; anchors.fill: parent; visible: row.highlighted }
    Row {
        Repeater {
            model: row.columnSizes.length

            Caption {
                required property int index
                readonly property bool isName: index === 1

                width: row.columnSizes[index] * row.width
                height: row.height
                leftPadding: fit.leftPaddings[index] ?? 0
                rightPadding: fit.rightPaddings[index] ?? 0
                topPadding: fit.verticalPaddings[index] ?? 0
                bottomPadding: topPadding
                text: fit.texts[index] ?? ""
                color: row.highlighted ? "white" : "black"
                // Only a name may be cut short. Any other cell, an amount with a long unit above all, rather
                // shrinks as far as it must, and it breaks only between words.
                minimumPixelSize: isName ? Math.max(9, legible) : 1
                elide: isName ? Text.ElideRight : Text.ElideNone
                wraps: true
                wrapMode: Text.WordWrap
                maximumLineCount: fit.lineCounts[index] ?? 2
            }
        }
    }
}
