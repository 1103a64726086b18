import QtQuick
import Velmar.Ui
import Velmar.SignIn

SignInBackdrop {
    id: look
    required property State_LogIn view
    visible: view.ready

    PulseButton {
        id: social
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.55 * Stage.h - height / 2
        width: 0.87 * Stage.h
        height: 0.18 * Stage.h
        onTriggered: look.view.chooseSocialNetwork()

        Art { name: "LoginBtnFull"; anchors.fill: parent }
        Caption {
            anchors.fill: parent
            anchors.leftMargin: 1.9 * social.height
            anchors.rightMargin: 0.25 * social.height
            text: "For full features and functionality"
            size: 15
            wraps: true
            horizontalAlignment: Text.AlignRight
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.92 * Stage.h - height
        visible: look.view.offersGuest

        TextLink { label: "GUEST LOGIN"; size: 15; bold: true; onTriggered: look.view.chooseGuest() }
        Caption { text: " for limited functionality"; size: 15; color: Theme.silver }
    }
}
