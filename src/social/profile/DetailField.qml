import QtQuick
import Velmar.Ui
import Velmar.Social

// A personal detail under its label. Only its owner can edit it.
Item {
    id: field
    required property InformationScreen view
    property string key
    property string prompt: "<EDIT>"
    property string keyboard: "default"
    property string returnKey: "next"

    width: parent.width

    Caption {
        width: field.width
        height: field.height / 2
        horizontalAlignment: Text.AlignLeft
        text: field.key.toUpperCase()
        size: 18
        bold: true
    }
    Plate { anchors.fill: input; cornerRadius: 3; color: field.view.own ? Theme.hairline : Theme.panel }
    CoreTextInput {
        id: input
        objectName: field.key
        y: field.height / 2
        width: field.width
        height: field.height / 2 - 2
        readOnly: !field.view.own
        prompt: field.prompt
        softKeyboardType: field.keyboard
        returnKeyLabel: field.returnKey
        maxChars: 30
        fontSize: 16
        fontColor: Theme.gold
        promptColor: Theme.muted
    }
}
