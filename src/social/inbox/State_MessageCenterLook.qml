import QtQuick
import Velmar.Ui
import Velmar.Social

PopupFrame {
    id: look
    required property State_MessageCenter view
    heading: view.heading
    onCrossTriggered: view.close()

    Art { id: symbol; x: 0.04 * Stage.h; y: (Theme.barHeight - height) / 2; name: "messageSymbol" }
    Caption {
        objectName: "messageTextField"
        x: symbol.x + symbol.width + 6
        height: Theme.barHeight
        text: look.view.messageCount
        size: 18
        bold: true
    }
    Slot { view: look.view.screenNav; y: look.bodyTop; width: Stage.w; height: look.bodyHeight }
}
