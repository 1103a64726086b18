import QtQuick
import Velmar.Ui
import Velmar.Social

PopupFrame {
    id: look
    required property State_FriendRequest view
    heading: "BUDDY REQUEST"
    onCrossTriggered: view.close()

    Caption {
        x: 0.05 * Stage.w
        y: look.bodyTop + look.bodyHeight / 3 - height / 2
        width: 0.9 * Stage.w
        height: 0.15 * Stage.h
        text: look.view.message
        fontName: "_sans"
        size: 20
        bold: true
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.7 * Stage.h
        spacing: 0.1 * Stage.h

        RedButton { label: "BLOCK"; labelSize: 10; onTriggered: look.view.block() }
        RedButton { label: "DECLINE"; labelSize: 10; onTriggered: look.view.decline() }
        GreenButton { label: "ACCEPT"; labelSize: 10; onTriggered: look.view.accept() }
    }
}
