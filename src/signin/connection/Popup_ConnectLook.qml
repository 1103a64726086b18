import QtQuick
import Velmar.Ui
import Velmar.SignIn

PopupFrame {
    id: look
    required property Popup_Connect view
    heading: view.heading
    closable: false

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (look.view.takesReport ? 0.33 : 0.5) * Stage.h - height / 2
        width: (look.view.takesReport ? 0.7 : 0.9) * Stage.w
        height: (look.view.takesReport ? 0.26 : 0.15) * Stage.h
        text: look.view.message
        size: look.view.takesReport ? 19 : 28
        bold: true
        wraps: true
    }
    LoadingSprite { x: 0.5 * Stage.w; y: 0.72 * Stage.h; visible: look.view.busy }
    GreenButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.8 * Stage.h - height / 2
        width: 0.25 * Stage.h
        visible: look.view.hasExit && !look.view.takesReport
        label: "OKAY"
        labelSize: 10
        onTriggered: look.view.leave()
    }
    ReconnectButton { y: 0.56 * Stage.h; visible: look.view.takesReport; onTriggered: look.view.leave() }
    TextLink {
        x: 0.95 * Stage.w - width
        y: 0.9 * Stage.h - baselineOffset
        visible: look.view.takesReport
        label: "Send Report"
        size: 14
        onTriggered: look.view.sendReport()
    }
}
