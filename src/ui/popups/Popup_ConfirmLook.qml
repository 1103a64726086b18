import QtQuick
import Velmar.Ui

PopupFrame {
    id: look
    required property Popup_Confirm view
    heading: "CONFIRM"
    closable: false

    Caption {
        anchors.centerIn: parent
        width: 0.92 * Stage.w
        height: 0.3 * Stage.h
        text: look.view.message
        size: 28
        wraps: true
    }
    GreenButton {
        x: 0.33 * Stage.w - width / 2
        y: 0.8 * Stage.h - height / 2
        width: 0.25 * Stage.h
        label: "OKAY"
        onTriggered: look.view.confirm()
    }
    RedButton {
        x: 0.66 * Stage.w - width / 2
        y: 0.8 * Stage.h - height / 2
        width: 0.25 * Stage.h
        label: "NO"
        onTriggered: look.view.close()
    }
}
