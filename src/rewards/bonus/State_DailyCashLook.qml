import QtQuick
import Velmar.Ui
import Velmar.Rewards

PopupFrame {
    id: look
    required property State_DailyCash view

    heading: "YOUR DAILY BONUS CHIP BREAKDOWN"
    onCrossTriggered: view.close()

    Art {
        id: parts
        name: "dailyBonusTopBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.145 * Stage.h
        width: 1.2 * Stage.h
        height: 0.29 * Stage.h

        Row {
            anchors.fill: parent

            BonusPart { picture: "dailyBonusTopBarChip"; label: "BASE DAILY CHIPS"; amount: look.view.amounts[0] }
            BonusPart { picture: "dailyBonusHat"; label: "CLUB DAILY BONUS"; amount: look.view.amounts[1] }
            BonusPart { picture: "dailyBonusCalender"; label: "DAYS IN A ROW"; amount: look.view.amounts[2] }
            BonusPart { picture: "dailyBonusVIP"; label: "VIP BONUS"; amount: look.view.amounts[3] }
        }
    }

    Plate {
        id: ladder
        anchors { left: parts.left; right: parts.right; top: parts.bottom; topMargin: 0.025 * Stage.h }
        height: 0.31 * Stage.h
        color: Theme.charcoal
        borderColor: Theme.hairline
        borderWidth: 1
        cornerRadius: 6

        Caption {
            x: 10
            y: 0.025 * Stage.h
            width: ladder.width - 2 * x
            height: 0.06 * Stage.h
            text: "THE MORE DAYS YOU PLAY IN A ROW, THE BIGGER THE BONUS!"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.105 * Stage.h

            BonusDay {
                number: 1; picture: "dailyBonusOneChip"; current: look.view.day === 0
                plain: Qt.size(0.08, 0.08); glowing: Qt.size(0.1, 0.1)
            }
            BonusDay {
                number: 2; picture: "dailyBonusTwoChips"; current: look.view.day === 1
                plain: Qt.size(0.12, 0.08); glowing: Qt.size(0.15, 0.1085)
            }
            BonusDay {
                number: 3; picture: "dailyBonusThreeChips"; current: look.view.day === 2
                plain: Qt.size(0.16, 0.08); glowing: Qt.size(0.2, 0.11)
            }
            BonusDay {
                number: 4; picture: "dailyBonusFourChips"; current: look.view.day === 3
                plain: Qt.size(0.22, 0.08); glowing: Qt.size(0.3, 0.127)
            }
            BonusDay {
                number: 5; picture: "dailyBonusFiveChips"; current: look.view.day === 4
                plain: Qt.size(0.24, 0.08); glowing: Qt.size(0.3, 0.125)
            }
        }
    }

    Plate {
        id: totals
        anchors { left: parts.left; top: ladder.bottom; topMargin: 0.025 * Stage.h }
        width: 0.75 * parts.width
        height: 0.16 * Stage.h
        color: Theme.charcoal
        borderColor: Theme.hairline
        borderWidth: 1
        cornerRadius: 6

        Row {
            anchors.centerIn: parent

            BonusFigure { width: totals.width / 3; label: "LAST TOTAL"; amount: look.view.totals[0]; amountColor: "white" }
            BonusFigure { width: totals.width / 3; label: "DAILY TOTAL"; amount: look.view.totals[1] }
            BonusFigure { width: totals.width / 3; label: "NEW TOTAL"; amount: look.view.totals[2]; amountColor: Theme.green }
        }
    }
    GreenButton {
        anchors { left: totals.right; leftMargin: 0.025 * Stage.h; right: parts.right; verticalCenter: totals.verticalCenter }
        height: 0.12 * Stage.h
        label: "OK"
        labelSize: 14
        icon: "okayIcon"
        onTriggered: look.view.claim()
    }
}
