pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Social

Item {
    id: look
    required property BuddyListScreen view

    TileGrid {
        id: grid
        width: look.width
        height: 0.85 * look.height
        topMargin: 8
        tileWidth: 0.3 * look.height
        cellHeight: tileWidth
        model: look.view.buddies

        delegate: BuddyItem {
            required property int index

            width: grid.cellWidth
            height: grid.cellHeight
            selected: index === look.view.selected
            onTriggered: look.view.select(index)
        }
    }
    Rectangle {
        y: grid.height
        width: look.width
        height: look.height - y
        color: Theme.charcoal

        IconButton {
            x: 0.01 * look.width
            anchors.verticalCenter: parent.verticalCenter
            minTouchWidth: 2 * width
            enabled: look.view.hasPreviousPage
            icon: enabled || look.view.loading ? "buddyLeftArrow" : "buddyLeftArrowGrey"
            onTriggered: look.view.turnPage(-1)
        }
        IconButton {
            x: 0.99 * look.width - width
            anchors.verticalCenter: parent.verticalCenter
            minTouchWidth: 2 * width
            enabled: look.view.hasNextPage
            icon: enabled || look.view.loading ? "buddyRightArrow" : "buddyRightArrowGrey"
            onTriggered: look.view.turnPage(1)
        }
        Row {
            anchors.centerIn: parent
            spacing: 0.1 * look.width
            visible: look.view.selected >= 0

            GreenButton {
                width: 0.4 * look.height
                height: 0.1 * look.height
                label: "VIEW PROFILE"
                labelSize: 10
                onTriggered: look.view.viewProfile()
            }
            RedButton {
                width: 0.4 * look.height
                height: 0.1 * look.height
                visible: look.view.own
                label: "REMOVE"
                labelSize: 10
                onTriggered: look.view.remove()
            }
        }
    }
}
