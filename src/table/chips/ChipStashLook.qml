import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property ChipStash view

    Art { name: look.view.iconType; x: -width / 2; y: -height / 2 }
    Caption {
        id: amount
        objectName: "amount"
        // Only an amount that its row cannot hold at its size moves out of the way of the marker that cuts it short.
        readonly property bool moves: look.view.labelLift !== 0
                                      && Stage.textWidth(font, font.pixelSize, text) > look.view.labelRoom - x

        x: look.view.labelX
        visible: look.view.labelClear
        y: (moves ? look.view.labelLift : 0) - height / 2
        width: Math.max(1, (moves ? look.view.liftedRoom : look.view.labelRoom) - x)
        // Room for a second line at the legible size, which an amount takes where its row is too short for one.
        height: Math.max(full.height, 2 * smallest.contentHeight) + 1
        text: look.view.valueText
        size: 12
        bold: true
        horizontalAlignment: Text.AlignLeft
    }
    FontMetrics { id: full; font: amount.font }
    SmallestLayout { id: smallest; label: amount }
}
