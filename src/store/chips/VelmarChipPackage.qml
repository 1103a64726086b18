import QtQuick
import Velmar.Ui

// One package of the chip store's list.
Item {
    id: row
    required property string productId
    required property string amount
    required property string price
    required property string vip
    required property string tag
    readonly property real inset: 0.2 * height

    signal buy

    StorePanel { anchors { fill: parent; margins: 3; bottomMargin: 6 } }
    Art {
        id: chip
        name: "lobbyVelmarChip"
        x: row.inset
        y: row.tag === "" ? (row.height - height) / 2 : row.inset
        width: row.inset
        height: width
    }
    Caption {
        id: title
        anchors { left: chip.right; leftMargin: 6; verticalCenter: chip.verticalCenter }
        width: 0.36 * row.width
        horizontalAlignment: Text.AlignLeft
        text: row.amount + " CHIPS"
        bold: true
    }
    Caption {
        anchors { left: chip.left; right: title.right }
        y: 0.66 * row.height - height / 2
        horizontalAlignment: Text.AlignLeft
        text: row.tag
        color: Theme.warning
    }
    // Centred above the button, as far as the row's edge allows. A long text takes the room right of the name, and two
    // lines, before it shrinks.
    Caption {
        readonly property real room: row.width - 0.6 * row.inset - (title.x + title.contentWidth + 6)
        x: Math.min(button.x + (button.width - width) / 2, row.width - 0.6 * row.inset - width)
        y: row.inset
        width: Math.min(implicitWidth, room)
        height: button.y - y
        verticalAlignment: Text.AlignTop
        wraps: true
        maximumLineCount: 2
        minimumPixelSize: 9
        lineHeightMode: Text.FixedHeight
        lineHeight: 1.1 * font.pixelSize
        text: row.vip
    }
    PriceButton {
        id: button
        x: row.width - width - row.inset
        y: row.height - height - row.inset
        width: 0.8 * row.height
        height: 0.3 * row.height
        minTouchHeight: 0.5 * row.height
        label: row.price
        onTriggered: row.buy()
    }
}
