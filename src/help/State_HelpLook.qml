import QtQuick
import Velmar.Ui
import Velmar.Help

PopupFrame {
    id: look
    required property State_Help view
    heading: "HELP"
    onCrossTriggered: view.close()

    TabBar {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.1 * Stage.h
        width: 1.1 * Stage.h
        height: 0.125 * Stage.h
        labels: ["Support", "Hand Ranks", "Chips"]
        selectedIndex: look.view.selectedIndex
        onChosen: index => look.view.selectTab(index)
    }
    Slot { view: look.view.screenNav; y: tabs.y + 0.85 * tabs.height; width: Stage.w; height: 0.775 * Stage.h }
}
