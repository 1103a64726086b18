import QtQuick
import Velmar.Ui
import Velmar.Table

// A touch beyond three quarters of the stage's height closes the panel, so every control stands left of that.
Item {
    id: look
    required property Popup_Chat view

    SidePanel { width: 0.9 * Stage.h; height: 1.2 * Stage.h }
    TabBar {
        id: tabs
        x: 0.03 * Stage.h
        width: 0.715 * Stage.h
        height: 0.11 * Stage.h
        labels: ["PLAYER CHAT", "DEALER CHAT"]
        labelSize: 12
        allBold: true
        selectedColor: "#25A417"
        selectedIndex: look.view.tab
        onChosen: index => look.view.showTab(index)
    }
    // Not a control, so it may borrow the margin beside the tabs on both sides, centred on them.
    Caption {
        x: tabs.x
        y: 0.1 * Stage.h
        width: tabs.width
        leftPadding: -tabs.x
        rightPadding: -tabs.x
        height: 0.05 * Stage.h
        text: "WINDOW CLOSES AUTOMATICALLY FOR YOUR TURN"
        size: 9
        color: Theme.muted
    }
    Slot { view: look.view.screens; x: tabs.x; y: 0.17 * Stage.h; width: tabs.width; height: 0.8 * Stage.h }
}
