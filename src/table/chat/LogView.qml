pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui

// The rows of a log, always scrolled to the newest.
VirtualList {
    id: list
    property real rowWidth: width
    // Room for the edges of a name's tag, at least.
    property real sideMargin: 3

    spacing: 2
    Component.onCompleted: positionViewAtEnd()
    onHeightChanged: positionViewAtEnd()

    Connections {
        target: list.model
        function onRowsChanged() { list.positionViewAtEnd() }
    }

    delegate: MarkupText {
        id: line
        required property string row
        required property string colouredName

        width: list.rowWidth
        leftPadding: list.sideMargin
        rightPadding: list.sideMargin
        markup: row
        font.bold: true
        font.wordSpacing: colouredName === "" ? 0 : 2

        // Most seat colours are too dark for the ground that the white text needs, so the name gets a tag of its own.
        Plate {
            x: line.leftPadding - 2.5
            y: 1
            z: -1
            width: name.advanceWidth + 5
            height: line.contentHeight / line.lineCount - 1
            visible: line.colouredName !== "" && name.advanceWidth <= line.width - 2 * line.leftPadding
            color: "#FBF8EE"
            cornerRadius: 3
        }
        TextMetrics { id: name; font: line.font; text: line.colouredName }
    }
}
