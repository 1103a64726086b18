import QtQuick
import Velmar.Ui
import Velmar.Rewards

PopupFrame {
    id: look
    required property State_MobileBonus view

    heading: "MOBILE BONUS"
    onCrossTriggered: view.close()

    Art { name: "mobileEffect1"; anchors.centerIn: chip; width: 0.88 * Stage.h; height: width }
    Art { name: "mobileEffect2"; anchors.centerIn: words; width: 0.6 * Stage.h; height: width }
    Art { name: "mobileEffect3"; x: look.width - 1.1 * width; y: 0.125 * Stage.h; width: 0.2 * Stage.h; height: width }
    Art { name: "mobileEffect4"; x: chip.x + 0.85 * chip.width; y: 0.77 * Stage.h; width: 0.22 * Stage.h; height: width }

    Art {
        id: chip
        name: "mobileChip"
        x: 0.31 * Stage.w - width / 2
        y: 0.555 * Stage.h - height / 2
        width: 0.75 * Stage.h
        height: width

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.59 * chip.height - height / 2
            width: 0.3 * chip.width
            height: 0.15 * chip.height
            text: look.view.amount
            size: 40
            bold: true
        }
    }
    Caption {
        id: words
        x: 0.77 * Stage.w - width / 2
        y: 0.47 * Stage.h - height / 2
        width: 0.3 * Stage.w
        height: 0.34 * Stage.h
        text: "MOBILE INSTALL BONUS!"
        size: 32
        bold: true
        wraps: true
    }
    GreenButton {
        anchors { horizontalCenter: words.horizontalCenter; top: words.bottom; topMargin: 0.05 * Stage.h }
        label: "ACCEPT"
        onTriggered: look.view.close()
    }
}
