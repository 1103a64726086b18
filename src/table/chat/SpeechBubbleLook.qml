import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property SpeechBubble view

    Art {
        name: "speechbubbleTest"
        // The outer seats of a narrow stage stand closer to its edge than half a bubble.
        x: Math.max(-look.view.x, Math.min(-width / 2, Stage.w - look.view.x - width))
        y: -height / 2
        width: 0.275 * Stage.h
        height: 0.125 * Stage.h

        Caption {
            x: 0.1 * parent.width
            width: 0.8 * parent.width
            height: 0.8 * parent.height
            text: look.view.text
            fontName: "_sans"
            size: 8
            bold: true
            color: "black"
            wraps: true
        }
    }
}
