pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui

// The rows of a log, always scrolled to the newest.
VirtualList {
    id: list
    property real rowWidth: width
    property real sideMargin: 0

    spacing: 2
    Component.onCompleted: positionViewAtEnd()
    onHeightChanged: positionViewAtEnd()

    Connections {
        target: list.model
        function onRowsChanged() { list.positionViewAtEnd() }
    }

    delegate: MarkupText {
        required property string row

        width: list.rowWidth
        leftPadding: list.sideMargin
        rightPadding: list.sideMargin
        markup: row
        font.bold: true
    }
}
