import QtQuick
import Velmar.Ui

// A buy button at the foot of the gift shop: for whom, and at what price.
SkinButton {
    id: button
    property alias caption: whom.text
    property alias amount: price.text

    skin: "profileLongButton"
    insetX: 7
    insetY: 7
    y: 0.975 * Stage.h - height
    width: 0.3899 * Stage.h
    height: 0.08 * Stage.h
    minTouchHeight: 0.13 * Stage.h

    // The two lines of whom it is for must fit even at the smallest size, or the second would be cut.
    SmallestLayout { id: smallest; label: whom }
    Caption {
        id: whom
        x: 8
        y: (button.height - height) / 2
        width: 0.54 * button.width - x
        height: Math.max(button.height - 4, Math.ceil(smallest.contentHeight))
        horizontalAlignment: Text.AlignLeft
        bold: true
    }
    // A price that its own room cannot hold at the legible size, as with a long unit, takes the room that the lines of
    // whom it is for leave empty.
    Caption {
        id: price
        readonly property real gap: 2
        readonly property bool borrows: !Stage.textFits(font, legible, text, button.width - anchors.rightMargin
                                                        - (whom.x + whom.width + gap), height, 2)

        anchors { left: whom.left; right: parent.right; rightMargin: 8 }
        anchors.leftMargin: (borrows ? Math.min(whom.width, whom.contentWidth + 2 * gap) : whom.width) + gap
        height: button.height
        horizontalAlignment: Text.AlignRight
        size: 16
        bold: true
    }
}
