import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property SpeechBubble view

    Art {
        id: bubble
        readonly property real textShare: 0.8

        name: "speechbubbleTest"
        // The outer seats of a narrow stage stand closer to its edge than half a bubble.
        x: Math.max(-look.view.x, Math.min(-width / 2, Stage.w - look.view.x - width))
        y: -height / 2
        width: 0.275 * Stage.h
        // Taller where a long line cannot shrink enough to fit, so that none of it is cut.
        height: Math.max(0.125 * Stage.h, Math.ceil(smallest.contentHeight) / textShare)

        SmallestLayout { id: smallest; label: line; wrapped: true }
        Caption {
            id: line
            x: 0.1 * parent.width
            width: bubble.textShare * parent.width
            height: bubble.textShare * parent.height
            text: look.view.text
            fontName: "_sans"
            size: 8
            bold: true
            color: "black"
            wraps: true
        }
    }
}
