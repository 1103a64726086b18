import QtQuick
import Velmar.Ui
import Velmar.SignIn

Item {
    id: look
    required property GuestNameField view

    implicitWidth: 0.9 * Stage.w
    implicitHeight: 0.2 * Stage.h

    CoreTextInput {
        objectName: "nameInput"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.56 * Stage.h
        height: 0.089 * Stage.h
        backgroundSkin: "guestLoginButton"
        prompt: "Enter first name..."
        fontSize: 15
        fontAlign: "center"
        maxChars: look.view.maxLength
        onEnterPressed: look.view.validate()
        onFocusOut: look.view.validate()
    }
    Caption {
        y: 0.12 * Stage.h
        width: parent.width
        height: 0.06 * Stage.h
        text: look.view.warning
        color: Theme.warning
    }
}
