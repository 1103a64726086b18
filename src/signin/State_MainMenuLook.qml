import QtQuick
import Velmar.Ui
import Velmar.SignIn

SignInBackdrop {
    id: look
    required property State_MainMenu view

    PulseButton {
        id: button
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.55 * Stage.h - height / 2
        width: label.x + label.width
        height: 0.1 * Stage.h
        pulseObject: symbol
        onTriggered: look.view.logIn()

        Art {
            id: symbol
            anchors.verticalCenter: parent.verticalCenter
            name: button.pressed ? "selectedLoginButton" : "loginButton"
        }
        Caption {
            id: label
            x: symbol.width + 0.05 * Stage.h
            anchors.verticalCenter: parent.verticalCenter
            text: "LOGIN TO VELMAR POKER"
            size: 16
            bold: true
        }
    }
}
