import QtQuick
import Velmar.Ui
import Velmar.Help

Item {
    id: look
    required property SupportConfirmationScreen view

    Caption { y: 0.3 * look.height - height / 2; width: look.width; text: look.view.textHeader; size: 16; bold: true }
    Art { name: "leaveLine"; anchors.horizontalCenter: parent.horizontalCenter; y: 0.4 * look.height }
    Caption { y: 0.5 * look.height - height / 2; width: look.width; text: look.view.textDesc; size: 16 }
}
