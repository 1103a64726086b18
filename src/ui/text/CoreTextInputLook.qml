import QtQuick
import Velmar.Ui

Item {
    id: look
    required property CoreTextInput view
    readonly property int alignment: view.fontAlign === "center" ? Text.AlignHCenter : Text.AlignLeft
    readonly property real inset: Math.min(0.03 * width + 2, 8)

    opacity: enabled ? 1 : 0.6

    Art {
        anchors.fill: parent
        name: look.view.backgroundSkin
        insetX: look.view.skinInset
        insetY: look.view.skinInset
    }
    Caption {
        anchors.fill: parent
        anchors.leftMargin: look.inset
        anchors.rightMargin: look.inset
        topPadding: look.view.multiline ? look.inset : 0
        visible: look.view.text === "" && !line.inputMethodComposing && !paragraph.inputMethodComposing
        text: look.view.prompt
        fontName: look.view.fontName
        size: look.view.fontSize
        color: look.view.promptColor
        horizontalAlignment: look.alignment
        verticalAlignment: look.view.multiline ? Text.AlignTop : Text.AlignVCenter
    }
    TextInput {
        id: line
        objectName: "lineEditor"
        anchors.fill: parent
        anchors.leftMargin: look.inset
        anchors.rightMargin: look.inset
        visible: !look.view.multiline
        enabled: !look.view.readOnly
        clip: contentWidth > width
        text: look.view.text
        color: look.view.fontColor
        selectionColor: Theme.red
        font.family: Theme.family(look.view.fontName)
        font.pixelSize: Math.round(look.view.fontSize - 3)
        font.styleName: "Regular"
        font.hintingPreference: Font.PreferNoHinting
        horizontalAlignment: look.alignment
        verticalAlignment: Text.AlignVCenter
        echoMode: look.view.displayAsPassword ? TextInput.Password : TextInput.Normal
        inputMethodHints: look.view.softKeyboardType === "number" ? Qt.ImhDigitsOnly : Qt.ImhNoPredictiveText
        EnterKey.type: look.view.returnKeyLabel === "done" ? Qt.EnterKeyDone
                     : look.view.returnKeyLabel === "next" ? Qt.EnterKeyNext : Qt.EnterKeyDefault
        onTextEdited: look.view.onEdited(text)
        onAccepted: look.view.onReturnKey()
        onActiveFocusChanged: look.view.onFocusChanged(activeFocus)
    }
    Item {
        anchors.fill: parent
        anchors.margins: look.inset
        visible: look.view.multiline
        clip: visible

        TextEdit {
            id: paragraph
            objectName: "paragraphEditor"
            y: Math.min(0, parent.height - cursorRectangle.bottom)
            width: parent.width
            height: Math.max(parent.height, contentHeight)
            enabled: line.enabled
            text: look.view.multiline ? look.view.text : ""
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: line.color
            selectionColor: Theme.red
            font: line.font
            horizontalAlignment: look.alignment
            onTextChanged: if (activeFocus) look.view.onEdited(text)
            Keys.onReturnPressed: look.view.onReturnKey()
            onActiveFocusChanged: look.view.onFocusChanged(activeFocus)
        }
    }
}
