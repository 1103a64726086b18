import QtQuick
import Velmar.Ui
import Velmar.Social

PopupFrame {
    id: look
    required property State_Profile view
    heading: "PROFILE"
    onCrossTriggered: view.onCross()

    SkinTabBar {
        id: tabs
        y: look.bodyTop
        width: Stage.w
        height: 0.072 * Stage.h
        labels: ["OVERVIEW", "ACHIEVEMENTS", "BUDDIES", "EXPERIENCE", "INFO"]
        skin: "profile_tab_unselected"
        selectedSkin: "profile_tab_selected"
        selectedIndex: look.view.selectedTab
        onChosen: index => look.view.selectTab(index)
    }
    Slot { view: look.view.screenNav; y: tabs.y + tabs.height; width: Stage.w; height: Stage.h - y }
}
