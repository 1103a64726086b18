import QtQuick
import Velmar.Ui
import Velmar.SignIn

SignInBackdrop {
    id: look
    required property State_GuestLogin view

    GuestNameField { objectName: "nameField"; anchors.horizontalCenter: parent.horizontalCenter; y: 0.44 * Stage.h }
    GreenButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.82 * Stage.h
        label: "OKAY"
        onTriggered: look.view.confirm()
    }
}
