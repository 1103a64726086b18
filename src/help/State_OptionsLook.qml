import QtQuick
import Velmar.Ui
import Velmar.Help

Item {
    id: look
    required property State_Options view
    readonly property real margin: 20

    Art {
        id: panel
        name: "shadowedBackground"
        insetX: 24
        insetY: 24
        x: -width
        width: 0.8 * Stage.h
        height: 1.2 * Stage.h
        transform: Scale { origin.x: panel.width / 2; xScale: -1 }

        MouseArea { anchors.fill: parent }
    }
    IconButton {
        icon: "settingsCloseButton"
        x: -look.margin - width
        y: look.margin
        minTouchWidth: 48
        minTouchHeight: 48
        onTriggered: look.view.close()
    }
    Column {
        id: rows
        x: -look.margin - width
        y: 0.2625 * Stage.h
        width: 0.5 * Stage.h

        OptionRow { label: "SOUND"; hasSwitch: true; on: look.view.sound; onTriggered: look.view.flipSound() }
        OptionRow {
            label: "CHAT BUBBLES"
            hasSwitch: true
            on: look.view.chatBubbles
            onTriggered: look.view.flipChatBubbles()
        }
        OptionRow { label: "SUPPORT"; onTriggered: look.view.openSupport() }
        OptionRow { label: "PRIVACY POLICY"; onTriggered: look.view.openPrivacyPolicy() }
        Art { name: "leaveLine"; width: rows.width }
    }
    Caption {
        x: rows.x
        y: 0.95 * Stage.h - height / 2
        width: rows.width
        text: "Version: " + look.view.version
        size: 14
        color: Theme.silver
    }
}
