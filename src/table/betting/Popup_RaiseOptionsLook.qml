pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property Popup_RaiseOptions view

    component Mark: Caption {
        required property real level

        x: panel.markX
        y: level - height / 2
        width: panel.markWidth
        height: 0.07 * Stage.h
        size: 16
        bold: true
        style: Text.Outline
        styleColor: "#B0000000"
    }
    component Arrow: IconButton {
        anchors.horizontalCenter: amount.horizontalCenter
        minTouchWidth: 4 * width
        minTouchHeight: 4 * height
    }

    Art {
        id: panel
        readonly property real base: 0.85 * height
        readonly property real fullColumn: 0.55 * Stage.h
        // The marks' box, centred on the column and wider than it, and where the widest of their texts begins.
        readonly property real markWidth: 0.25 * Stage.h
        readonly property real markX: column.x + (column.width - markWidth) / 2
        readonly property real marksLeft: markX + (markWidth - Math.max(pot.contentWidth, allIn.contentWidth,
                                                                        threeQuarters.contentWidth,
                                                                        half.contentWidth)) / 2

        name: "raiseBackground"
        x: Stage.w - width - Math.floor(0.01 * Stage.w)
        width: 0.6 * Stage.h
        height: 0.86 * Stage.h
        insetX: 11
        insetY: 11

        MouseArea { anchors.fill: parent }
        Plate {
            x: column.x - 3
            y: panel.base - panel.fullColumn - 12
            width: column.width + 6
            height: panel.fullColumn + 18
            color: "#14FFFFFF"
            cornerRadius: 8
        }
        Item {
            id: column
            x: 0.455 * Stage.h - width / 2
            y: panel.base - height
            width: 0.2 * panel.height
            height: look.view.columnHeight * panel.fullColumn
            clip: true

            Repeater {
                model: 4

                Art {
                    required property int index

                    name: "chipStack"
                    y: column.height - (1 + 0.8 * index) * height
                    width: column.width
                    height: width
                }
            }
        }
        Art {
            name: "headChip"
            x: column.x
            y: column.y - height / 2
            width: column.width
            height: width * implicitHeight / implicitWidth
        }
        Mark {
            id: pot
            level: panel.base - look.view.potHeight * panel.fullColumn
            text: look.view.potText
            opacity: 0.3
        }
        Mark { id: allIn; level: 0.2 * panel.height; text: "ALL IN" }
        Mark { id: threeQuarters; level: 0.37 * panel.height; text: look.view.markAt(0.75) }
        Mark { id: half; level: 0.53 * panel.height; text: look.view.markAt(0.5) }

        Caption {
            id: amount
            objectName: "raiseAmount"
            // The arrows must stand right of the line where a touch closes the picker.
            readonly property real middle: Math.max(0.19 * Stage.h, 0.7 * Stage.w - panel.x + 18)

            x: middle - width / 2
            y: column.y - height / 2
            // It ends a little short of where the marks' texts begin, which it passes as the column grows.
            width: Math.min(0.19 * Stage.h, 2 * (panel.marksLeft - 4 - middle))
            height: 24
            text: look.view.amountText
            size: 18
            bold: true
            color: "#E50000"
        }
        Arrow {
            icon: "upArrow"
            y: column.y - 24 - height / 2
            visible: !look.view.goingAllIn
            onTriggered: look.view.stepUp()
        }
        Arrow { icon: "downArrow"; y: column.y + 24 - height / 2; onTriggered: look.view.stepDown() }
        Mark { x: amount.x; width: amount.width; level: column.y - 24; text: "ALL IN"; visible: look.view.goingAllIn }

        MouseArea {
            objectName: "raiseColumn"
            x: column.x
            width: panel.width - x
            height: panel.base
            onPressed: mouse => look.view.dragTo((height - mouse.y) / panel.fullColumn)
            onPositionChanged: mouse => look.view.dragTo((height - mouse.y) / panel.fullColumn)
        }
    }
}
