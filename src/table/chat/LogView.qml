pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui

// The rows of a log, always scrolled to the newest. The list is laid out from the newest row up, at the bottom,
// so its end is always a row it has measured; rows it has not yet built cannot leave the newest one cut off.
VirtualList {
    id: list
    property alias log: newestFirst.source
    property real rowWidth: width
    property real sideMargin: 0
    // While the rows do not fill the view: at its top, or gathered at its bottom.
    property bool standsFromTop: false
    readonly property real tagOverhang: 1.5

    model: ReversedRows { id: newestFirst }
    verticalLayoutDirection: ListView.BottomToTop
    // Every row is built while the rows do not fill the view, so their height is known exactly then.
    bottomMargin: standsFromTop ? Math.max(0, height - contentHeight) : 0
    spacing: 2
    Component.onCompleted: positionViewAtBeginning()
    onHeightChanged: positionViewAtBeginning()

    Connections {
        target: newestFirst
        function onRowsChanged() { list.positionViewAtBeginning() }
    }

    delegate: MarkupText {
        id: line
        required property string row
        required property string colouredName

        // A row without margins stands in from the list's edge by the part of the name's tag that sticks out.
        x: Math.max(0, list.tagOverhang - list.sideMargin)
        width: list.rowWidth
        leftPadding: list.sideMargin
        rightPadding: list.sideMargin
        markup: row
        font.bold: true

        // Most seat colours are too dark for the ground that the white text needs, so the name gets a tag of its own.
        Plate {
            x: line.leftPadding - list.tagOverhang
            y: 1
            z: -1
            width: name.advanceWidth + 2 * list.tagOverhang
            height: line.contentHeight / line.lineCount - 1
            visible: line.colouredName !== "" && name.advanceWidth <= line.width - 2 * line.leftPadding
            color: "#FBF8EE"
            cornerRadius: 3
        }
        TextMetrics { id: name; font: line.font; text: line.colouredName }
    }
}
