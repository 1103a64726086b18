import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property ChipStash view

    Art { name: look.view.iconType; x: -width / 2; y: -height / 2 }
    Caption {
        x: 0.02 * Stage.w
        y: -height / 2
        width: Math.max(1, look.view.labelRoom - x)
        text: look.view.valueText
        size: 12
        bold: true
        horizontalAlignment: Text.AlignLeft
    }
}
