pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property Popup_LeaveOptions view

    component MenuRow: PulseButton {
        id: row
        required property int place
        required property string label
        required property string icon
        readonly property real step: 0.166 * panel.height

        y: 0.33 * panel.height + place * step - height / 2
        width: 0.7 * panel.width
        height: 0.075 * Stage.h
        minTouchHeight: step
        pulses: false
        opacity: pressed ? 0.6 : 1

        Caption { x: 0.05 * panel.width; height: row.height; text: row.label; size: 12; bold: true }
        Art { name: row.icon; x: 0.55 * panel.width - width / 2; anchors.verticalCenter: parent.verticalCenter }
        Art { name: "leaveLine"; x: 0.05 * panel.width; y: (row.height + row.step) / 2; width: 0.4 * Stage.h }
    }

    SidePanel { id: panel; width: 0.4 * Stage.w; height: 0.6 * Stage.h }
    ChromeButton { icon: "leaveRedButton"; x: 0.015 * Stage.h; y: 5; onTriggered: look.view.closeChosen() }

    MenuRow { place: 0; label: "LEAVE TABLE"; icon: "leaveGameRoom"; onTriggered: look.view.leaveTableChosen() }
    MenuRow {
        place: 1
        label: "STAND UP"
        icon: "leaveStandUp"
        visible: look.view.isSeated
        onTriggered: look.view.standUpChosen()
    }
    MenuRow {
        place: 2
        label: look.view.isSatOut ? "SIT IN" : "SIT OUT"
        icon: "leaveSitInOut"
        visible: look.view.isSeated && !look.view.isTournament
        onTriggered: look.view.sitInOutChosen()
    }
}
