pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui

// The rows of a log, always scrolled to the newest. The list is laid out from the newest row up, at the bottom,
// so its end is always a row it has measured; rows it has not yet built cannot leave the newest one cut off.
Item {
    id: logView
    clip: true
    property alias log: newestFirst.source
    property real rowWidth: width
    property real sideMargin: 0
    // While the rows do not fill the view: at its top, or gathered at its bottom.
    property bool standsFromTop: false
    readonly property real tagOverhang: 1.5

    VirtualList {
        id: list
        // Rows that stand from the top lift the whole list by the room they leave free above them. Every row is
        // built while they do not fill the view, so the content's height is then their measured height. Its size
        // stays the view's: the list lays its rows out anew whenever it changes.
        y: logView.standsFromTop ? Math.min(0, contentHeight - height) : 0
        width: logView.width
        height: logView.height
        model: ReversedRows { id: newestFirst }
        verticalLayoutDirection: ListView.BottomToTop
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
            x: Math.max(0, logView.tagOverhang - logView.sideMargin)
            width: logView.rowWidth
            leftPadding: logView.sideMargin
            rightPadding: logView.sideMargin
            markup: row
            font.bold: true

            // Most seat colours are too dark for the ground that the white text needs, so the name gets a tag of its own.
            Plate {
                x: line.leftPadding - logView.tagOverhang
                y: 1
                z: -1
                width: name.advanceWidth + 2 * logView.tagOverhang
                height: line.contentHeight / line.lineCount - 1
                visible: line.colouredName !== "" && name.advanceWidth <= line.width - 2 * line.leftPadding
                color: "#FBF8EE"
                cornerRadius: 3
            }
            TextMetrics { id: name; font: line.font; text: line.colouredName }
        }
    }
}
