import QtQuick
import Velmar.Ui
import Velmar.SignIn
import Velmar.Social

Item {
    id: look
    required property GuestNameScreen view

    EditFrame {
        heading: "CHANGE YOUR FIRST NAME"
        onCrossTriggered: look.view.leaveProfile()

        Caption {
            x: 0.05 * Stage.w
            y: 0.2 * Stage.h
            width: 0.9 * Stage.w
            height: 0.15 * Stage.h
            text: "ENTER YOUR FIRST NAME"
            size: 21
        }
        GuestNameField { objectName: "nameField"; anchors.horizontalCenter: parent.horizontalCenter; y: 0.37 * Stage.h }
        ConfirmButton { y: 0.6 * Stage.h; onTriggered: look.view.confirm() }
    }
}
