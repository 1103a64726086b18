import QtQuick
import Velmar.Ui

// A picture that may be a button, over a caption and a value.
Item {
    id: fact
    default property alias content: button.data
    property alias icon: button.icon
    property alias caption: title.text
    property alias value: figure.text
    signal triggered

    data: [
        IconButton {
            id: button
            anchors.horizontalCenter: fact.horizontalCenter
            width: 1.3 * height
            height: 0.56 * fact.height
            onTriggered: fact.triggered()
        },
        Caption {
            id: title
            y: 0.58 * fact.height
            width: fact.width
            height: 0.22 * fact.height
            size: 20
            bold: true
        },
        Caption { id: figure; y: 0.8 * fact.height; width: fact.width; height: 0.16 * fact.height; color: Theme.gold }
    ]
}
