import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property DealerChatScreen view

    Plate { anchors.fill: parent; color: Theme.panel; borderColor: Theme.hairline; borderWidth: 1 }
    LogView {
        objectName: "dealerLog"
        x: 0.02 * Stage.h
        y: 0.025 * Stage.h
        width: 0.515 * Stage.h
        height: 0.75 * Stage.h
        rowWidth: 0.5 * Stage.h
        sideMargin: 5
        log: look.view.log
    }
}
