import QtQuick
import Velmar.Ui
import Velmar.Store

PopupFrame {
    id: look
    required property Popup_BuyChips view

    closable: view.closable
    onCrossTriggered: view.close()

    Slot { y: look.bodyTop; width: look.width; height: look.bodyHeight; view: look.view.screenNav }
}
