import QtQuick
import Velmar.Ui
import Velmar.Rewards

PopupFrame {
    id: look
    required property State_JackpotWin view

    heading: view.heading
    onCrossTriggered: view.close()

    Art { name: "mobileEffect1"; anchors.centerIn: avatar; width: 0.5 * Stage.h; height: width }
    FramedAvatar {
        id: avatar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.35 * Stage.h - height / 2
        width: 0.3 * Stage.h
        height: width
        userId: look.view.uid
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the picture, however many lines it takes.
        y: Math.max(0.6 * Stage.h - contentHeight / 2, 0.54 * Stage.h)
        width: 0.8 * Stage.w
        height: 0.3 * Stage.h
        verticalAlignment: Text.AlignTop
        text: look.view.message
        fontName: "_sans"
        size: Theme.popUpHeaderSize
        bold: true
        wraps: true
    }
    GreenButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.9 * Stage.h - height / 2
        width: 0.25 * Stage.h
        label: "OKAY"
        onTriggered: look.view.close()
    }
}
