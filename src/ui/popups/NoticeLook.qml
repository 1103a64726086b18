import QtQuick
import Velmar.Ui

PopupFrame {
    id: look
    required property Notice view
    heading: view.content.heading
    closable: view.content.closable
    crossPulses: view.content.crossPulses
    lineY: view.content.lineY
    onCrossTriggered: view.dismiss()

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: look.view.content.messageY * Stage.h - height / 2
        width: 0.9 * Stage.w
        height: 0.15 * Stage.h
        text: look.view.content.message
        fontName: look.view.content.fontName
        size: look.view.content.fontSize
        minimumPixelSize: 3
        bold: true
        wraps: true
    }
    GreenButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: look.view.content.buttonY * Stage.h - height / 2
        label: look.view.content.button
        labelSize: look.view.content.buttonFontSize
        pulses: look.view.content.buttonPulses
        icon: look.view.content.buttonIcon
        onTriggered: look.view.dismiss()
    }
}
