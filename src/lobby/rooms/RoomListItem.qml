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
                // The stakes (or the fee), long in a narrow column, borrow the empty margins on either side: the name
                // keeps clear of its right edge, and the players' count beside them is short and centred.
                readonly property bool borrows: index === 2

                width: row.columnSizes[index] * row.width
                height: row.height
                leftPadding: isName ? 2 : borrows ? -5 : 2
                rightPadding: isName ? 9 : borrows ? -7 : 2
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
