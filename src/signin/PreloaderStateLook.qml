import QtQuick
import Velmar.Ui
import Velmar.SignIn

Item {
    id: look
    required property PreloaderState view

    Meter {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.8 * Stage.h - height / 2
        width: 0.404 * Stage.w
        height: 0.02 * Stage.h
        value: look.view.progress
    }
    Art {
        name: "loadingBackground"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.1 * Stage.h

        Art {
            objectName: "chip"
            name: "loadingChip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.6675 * parent.height - height / 2
        }
    }
}
