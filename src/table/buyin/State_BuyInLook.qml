pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Table

PopupFrame {
    id: look
    required property State_BuyIn view
    readonly property real margin: 0.04 * Stage.h

    component StandingOrder: FramedPanel {
        id: order
        required property bool selected
        required property string text
        signal toggled

        y: look.bodyTop + 1.3 * look.margin
        width: (look.width - 3 * look.margin) / 2
        height: 0.29 * Stage.h

        PulseButton {
            anchors.fill: parent
            pulseObject: box
            onTriggered: order.toggled()
        }
        Art {
            id: box
            name: order.selected ? "selectedToggleButton" : "unselectedToggleButton"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
        }
        Caption {
            anchors.fill: parent
            anchors.margins: 10
            anchors.leftMargin: 52
            text: order.text
            size: 18
            bold: true
            horizontalAlignment: Text.AlignLeft
        }
    }
    component AmountButton: GreenButton {
        id: button
        required property int place
        required property string caption
        required property string amount

        x: look.margin + place * (width + look.margin)
        y: look.margin
        z: pressed ? 1 : 0
        width: (amounts.width - 4 * look.margin) / 3
        height: 0.24 * Stage.h

        Caption { y: 0.1 * button.height; width: button.width; height: 16; text: button.caption; size: 10; bold: true }
        Caption {
            x: 8
            y: 0.3 * button.height
            width: button.width - 16
            height: 0.6 * button.height
            text: button.amount
            size: 38
            bold: true
        }
    }

    heading: "TABLE CASHIER"
    onCrossTriggered: view.closePopupTriggered()

    Art {
        id: chip
        name: "buyChipsPokerChip"
        x: look.margin
        y: (look.bodyTop - height) / 2
        width: 0.05 * Stage.h
        height: width
    }
    Caption {
        x: chip.x + chip.width + 5
        width: 0.22 * Stage.w
        height: look.bodyTop
        text: look.view.bankText
        size: 18
        horizontalAlignment: Text.AlignLeft
    }

    StandingOrder {
        id: rebuy
        objectName: "rebuy"
        x: look.margin
        text: "NEVER LOSE YOUR SEAT.\nINSTANTLY BUY BACK IN IF\nYOUR TABLE CHIPS DROP\nTO ZERO"
        selected: look.view.rebuy
        onToggled: look.view.rebuy = !selected
    }
    StandingOrder {
        objectName: "topOff"
        x: width + 2 * look.margin
        text: "KEEP ON TOP.\nKEEP YOUR TABLE CHIPS AT\nTHE MAXIMUM AMOUNT."
        selected: look.view.topOff
        onToggled: look.view.topOff = !selected
    }

    FramedPanel {
        id: amounts
        x: look.margin
        y: rebuy.y + rebuy.height + look.margin
        width: look.width - 2 * look.margin
        height: look.height - y - look.margin

        AmountButton {
            place: 0
            caption: "MINIMUM BUY IN:"
            amount: look.view.minimumText
            onTriggered: look.view.buyMinimum()
        }
        AmountButton {
            place: 1
            caption: "CUSTOM BUY IN:"
            amount: look.view.customText
            onTriggered: look.view.buyCustom()
        }
        AmountButton {
            place: 2
            caption: "MAXIMUM BUY IN:"
            amount: look.view.maximumText
            skin: "redButton"
            onTriggered: look.view.buyMaximum()
        }
        AmountSlider {
            x: look.margin
            y: 0.31 * Stage.h
            width: amounts.width - 2 * look.margin
            height: amounts.height - y - 0.02 * Stage.h
            value: look.view.thumb
            onMoved: value => look.view.slideTo(value)
            onStepped: steps => look.view.step(steps)
        }
    }
}
