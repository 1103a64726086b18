import QtQuick
import Velmar.Ui
import Velmar.Help

Item {
    id: look
    required property SupportScreen view
    readonly property real margin: 0.05 * Stage.w

    component FieldLabel: Caption {
        width: 58
        height: 0.075 * Stage.h
        fontName: "_sans"
        horizontalAlignment: Text.AlignLeft
    }
    component Field: CoreTextInput {
        width: 0.25 * Stage.w
        height: 0.075 * Stage.h
        backgroundSkin: "supportBar"
        skinInset: 6
        fontSize: 13
        promptColor: "#5E636B"
    }

    FieldLabel { id: gameLabel; x: look.margin; y: 0.025 * Stage.h; text: "GAME ID:" }
    Field { objectName: "gameId"; anchors.left: gameLabel.right; y: gameLabel.y }
    FieldLabel { anchors.right: topic.left; y: gameLabel.y; width: 46; text: "TOPIC:" }
    FieldLabel { id: emailLabel; x: look.margin; y: 0.12 * Stage.h; text: "EMAIL:" }
    Field { objectName: "email"; anchors.left: emailLabel.right; y: emailLabel.y; prompt: "Enter email" }

    Rectangle {
        x: look.margin
        y: 0.225 * Stage.h
        width: look.width - 2 * look.margin
        height: 0.4 * Stage.h
        color: Theme.charcoal

        CoreTextInput {
            objectName: "description"
            anchors.fill: parent
            multiline: true
            maxChars: 255
            prompt: "Enter description here"
            fontSize: 15
            fontColor: "white"
            promptColor: Theme.muted
            returnKeyLabel: "default"
        }
        SilverBorder {}
    }
    RedButton {
        x: look.margin
        y: 0.66 * Stage.h
        icon: "cancelIcon"
        label: "CANCEL"
        labelSize: 14
        onTriggered: look.view.cancelled()
    }
    GreenButton {
        x: look.width - look.margin - width
        y: 0.66 * Stage.h
        enabled: !look.view.submitted
        opacity: enabled ? 1 : 0.5
        icon: "sendIcon"
        label: "SEND"
        labelSize: 14
        onTriggered: look.view.send()
    }
    PickerList {
        id: topic
        objectName: "topic"
        x: look.width - look.margin - width
        y: gameLabel.y
        width: 0.27 * Stage.w
        height: 0.075 * Stage.h
        items: look.view.topics
    }
}
