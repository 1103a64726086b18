import QtQuick
import Velmar.Ui
import Velmar.SignIn

SignInBackdrop {
    id: look
    required property State_GuestLogin view

    Caption { y: 0.44 * Stage.h; width: Stage.w; height: 0.08 * Stage.h; text: "Enter First Name"; size: 16 }
    GuestNameField { objectName: "nameField"; anchors.horizontalCenter: parent.horizontalCenter; y: 0.54 * Stage.h }
    GreenButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.82 * Stage.h
        label: "OKAY"
        onTriggered: look.view.confirm()
    }
}
