import QtQuick
import Velmar.Ui
import Velmar.SignIn

PopupFrame {
    id: look
    required property State_Disconnected view
    readonly property real lineBottom: 0.9 * Theme.barHeight + 0.024 * Stage.h
    readonly property real gap: (Stage.h - lineBottom - causes.height - button.height) / 3

    heading: "SYSTEM CONNECTION LOST"
    onCrossTriggered: view.reconnect()

    Column {
        id: causes
        anchors.horizontalCenter: parent.horizontalCenter
        y: look.lineBottom + look.gap

        Caption { text: "Common causes include:"; size: 28; bold: true }
        Caption {
            text: "· Network or wi-fi problems\n· You logged in on another device\n· Server maintenance is under way"
            size: 22
            lineHeight: 1.1
            horizontalAlignment: Text.AlignLeft
        }
    }
    ReconnectButton { id: button; y: Stage.h - look.gap - height; onTriggered: look.view.reconnect() }
}
