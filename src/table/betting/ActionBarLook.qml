pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property ActionBar view

    component TurnButton: ActionButton {
        required property int control

        visible: (look.view.shown & control) !== 0
        onTriggered: look.view.triggered(control)
    }
    component ToggleButton: ActionButton {
        required property int toggle

        gapsToRight: unitsToRight
        labelSize: 8
        skin: look.view.selected === toggle ? "selectedActionButton" : "normalActionButton"
        onTriggered: look.view.flip(toggle)
    }

    Item {
        objectName: "actNormal"
        visible: (look.view.shown & ActionBar.ActNormal) !== 0

        TurnButton {
            objectName: "bFold"
            control: ActionBar.Fold
            label: "FOLD"
            // At an all-in-or-fold table it takes the left half of the call slot, beside ALL-IN.
            unitsToRight: look.view.isModeFour ? 2 : 3
            gapsToRight: look.view.isModeFour ? 1 : 2
        }
        TurnButton {
            objectName: "bCheck"
            control: ActionBar.Check
            label: "CHECK"
            skin: "callButton"
            units: 2
            unitsToRight: 1
            gapsToRight: 1
        }
        TurnButton {
            objectName: "bCall"
            control: ActionBar.Call
            label: "CALL"
            labelY: height / (look.view.valueToCall === "" ? 2.25 : 3.2)
            skin: "callButton"
            units: 2
            unitsToRight: 1
            gapsToRight: 1

            Caption {
                x: 3
                y: parent.height / 1.8 - height / 2
                width: parent.width - 6
                height: 16
                text: look.view.valueToCall
                size: 10
                bold: true
                color: "#F6F080"
            }
        }
        TurnButton { objectName: "bAllIn"; control: ActionBar.AllIn; label: "ALL-IN"; unitsToRight: 1; gapsToRight: 1 }
        TurnButton { objectName: "bRaise"; control: ActionBar.Raise; label: "RAISE" }
        TurnButton {
            objectName: "bCompleteRaising"
            control: ActionBar.CompleteRaising
            label: "CONFIRM"
            labelSize: 8
            narrows: true
            skin: "selectedActionButton"
        }
    }
    Item {
        objectName: "actAuto"
        visible: (look.view.shown & ActionBar.ActAuto) !== 0

        ToggleButton {
            objectName: "bAutoFold"
            toggle: ActionBar.AutoFold
            label: "FOLD"
            unitsToRight: look.view.isModeFour ? 2 : 3
        }
        ToggleButton {
            objectName: "bAutoCheckFold"
            toggle: ActionBar.AutoCheckFold
            label: "CHECK/\nFOLD"
            unitsToRight: 2
            visible: !look.view.isModeFour
        }
        ToggleButton {
            objectName: "bAutoCall"
            toggle: ActionBar.AutoCall
            label: look.view.autoCallText
            unitsToRight: 1
            visible: !look.view.isModeFour
        }
        ToggleButton {
            objectName: "bAutoCallAny"
            toggle: ActionBar.AutoCallAny
            label: "CALL\nANY"
            visible: !look.view.isModeFour
        }
        ToggleButton {
            objectName: "bAutoAllIn"
            toggle: ActionBar.AutoAllIn
            label: "ALL IN"
            unitsToRight: 1
            visible: look.view.isModeFour
        }
    }
}
