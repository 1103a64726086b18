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

    component Cell: Caption {
        anchors.verticalCenter: parent.verticalCenter
        width: 0.2 * parent.width
        height: 0.7 * parent.height
        size: 16
        minimumPixelSize: 5
    }

    Rectangle {
        x: 0.04 * row.width
        width: 0.92 * row.width
        height: row.height
        color: Theme.charcoal
        visible: row.index % 2 === 0
    }
    Cell { x: 0.1 * row.width; text: row.tag; color: "#FD0000" }
    Cell { x: 0.3 * row.width; text: row.cvn }
    Cell { x: 0.5 * row.width; text: row.sn }
    Cell { x: 0.68 * row.width; width: 0.25 * row.width; text: row.des }
}
