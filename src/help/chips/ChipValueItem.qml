import QtQuick
import Velmar.Ui

// A unit's row: its tag, its two names and its worth.
Item {
    id: row
    required property int index
    required property string cvn
    required property string sn
    required property string tag
    required property string des

    // The names keep the columns of their headings; the short names need little room, so the long names and the
    // descriptions take what is left, the descriptions on two lines.
    component Cell: Caption {
        anchors.verticalCenter: parent.verticalCenter
        height: 0.7 * parent.height
        size: 16
        minimumPixelSize: 9
    }

    Rectangle {
        x: 0.04 * row.width
        width: 0.92 * row.width
        height: row.height
        color: Theme.charcoal
        visible: row.index % 2 === 0
    }
    Cell { x: 0.05 * row.width; width: 0.2 * row.width; text: row.tag; color: "#FD0000" }
    Cell { x: 0.265 * row.width; width: 0.26 * row.width; text: row.cvn }
    Cell { x: 0.54 * row.width; width: 0.12 * row.width; text: row.sn }
    Cell {
        x: 0.67 * row.width
        width: 0.29 * row.width
        height: row.height
        text: row.des
        wraps: true
        maximumLineCount: 2
        elide: Text.ElideNone
    }
}
