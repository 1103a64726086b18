pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui

// A room's row.
PulseButton {
    id: row
    required property int index
    required property int roomId
    required property bool greyHighlight
    required property var cells
    property var columnSizes: []
    property bool highlighted: false
    readonly property real cellPadding: 2
    // Between a name and its column's right edge.
    readonly property real nameClearance: 9

    objectName: "room" + roomId
    pulses: false

    Rectangle { anchors.fill: parent; color: row.greyHighlight ? "#F2F2F2" : "white" }
    Rectangle { anchors.bottom: parent.bottom; width: row.width; height: 1; color: "#DADCE0" }
    Art { name: "lobbyTableSelected"; anchors.fill: parent; visible: row.highlighted }
    Row {
        Repeater {
            model: row.columnSizes.length

            Caption {
                required property int index
                readonly property bool isName: index === 1
                // The stakes (or the fee), long in a narrow column, borrow the room that the centred texts on either
                // side leave empty, less a gap: the name keeps clear of its right edge, and the players' count beside
                // them is short.
                readonly property bool borrows: index === 2
                readonly property real gapToName: 4
                readonly property real gapToCount: 3

                // The room that the centred text of column `i`, with these paddings, leaves empty on the near side.
                function emptyBeside(i: int, nearPadding: real, farPadding: real): real {
                    const room = row.columnSizes[i] * row.width - nearPadding - farPadding
                    const drawn = Math.min(room, Stage.textWidth(font, font.pixelSize, row.cells[i] ?? ""))
                    return nearPadding + Math.max(0, room - drawn) / 2
                }

                width: row.columnSizes[index] * row.width
                height: row.height
                leftPadding: isName ? row.cellPadding
                                    : borrows ? gapToName - emptyBeside(index - 1, row.nameClearance, row.cellPadding)
                                              : row.cellPadding
                rightPadding: isName ? row.nameClearance
                                     : borrows ? gapToCount - emptyBeside(index + 1, row.cellPadding, row.cellPadding)
                                               : row.cellPadding
                text: row.cells[index]
                color: row.highlighted ? "white" : "black"
                // Only a name may be cut short. Any other cell, an amount with a long unit above all, rather
                // shrinks as far as it must, and it breaks only between words.
                minimumPixelSize: isName ? Math.max(9, legible) : 1
                elide: isName ? Text.ElideRight : Text.ElideNone
                wraps: true
                wrapMode: Text.WordWrap
                maximumLineCount: 2
            }
        }
    }
}
