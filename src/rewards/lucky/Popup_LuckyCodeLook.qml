import QtQuick
import Velmar.Ui
import Velmar.Rewards

PopupFrame {
    id: look
    required property Popup_LuckyCode view

    heading: view.header
    closable: false
    bodyTop: 0.15 * Stage.h

    Caption {
        anchors.centerIn: parent
        width: 0.92 * Stage.w
        height: 0.3 * Stage.h
        text: look.view.message
        size: 28
        wraps: true
    }
    GreenButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.8 * Stage.h - height / 2
        width: 0.25 * Stage.h
        label: "OKAY"
        onTriggered: look.view.close()
    }
}
