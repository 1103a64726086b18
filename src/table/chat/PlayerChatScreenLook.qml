pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property PlayerChatScreen view

    Plate {
        id: paper
        width: 0.445 * Stage.h
        height: input.y - 0.02 * Stage.h
        color: Theme.panel
        borderColor: Theme.hairline
        borderWidth: 1

        LogView {
            objectName: "chatLog"
            anchors.fill: parent
            anchors.margins: 0.015 * Stage.h
            rowWidth: 0.35 * Stage.h
            standsFromTop: true
            log: look.view.log
        }
    }
    Plate { anchors.fill: input }
    CoreTextInput {
        id: input
        objectName: "chatInput"
        y: look.height - height
        width: paper.width
        height: 0.09 * Stage.h
        prompt: "Custom chat..."
        maxChars: 30
        fontSize: 16
    }
    VirtualList {
        objectName: "phrases"
        x: look.width - width
        width: 0.25 * Stage.h
        height: look.height
        model: look.view.phrases

        delegate: ChatBoxListItem {
            required property string modelData

            label: modelData
            onTriggered: look.view.phraseChosen(modelData)
        }
    }
}
