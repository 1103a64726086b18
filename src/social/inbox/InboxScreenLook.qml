pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Social

Item {
    id: look
    required property InboxScreen view

    SkinTabBar {
        id: categories
        x: 6
        y: 0.022 * Stage.h
        width: look.width - 2 * x
        height: 0.075 * Stage.h
        spacing: 4
        labels: look.view.categoryLabels
        skin: "categoryButtonUnSelected"
        selectedSkin: "categoryButtonSelected"
        insetX: 7
        insetY: 7
        selectedIndex: look.view.selectedCategory
        onChosen: index => look.view.selectCategory(index)
    }
    VirtualList {
        id: list
        y: categories.y + categories.height + 6
        width: look.width
        height: deleteAll.y - 3 - y
        flickableDirection: Flickable.VerticalFlick
        model: look.view.rows

        delegate: MessageObject { view: look.view; width: list.width; height: 0.3 * look.height }
    }
    SkinButton {
        id: deleteAll
        x: look.width - width - 6
        y: look.height - height - 5
        width: 0.28 * Stage.h
        height: 0.075 * Stage.h
        skin: "messageCentreDeteleAll"
        insetX: 7
        insetY: 7
        label: "DELETE ALL"
        labelSize: 10
        onTriggered: look.view.onClickDeleteAll()
    }
    LoadingSprite { x: look.width / 2; y: look.height / 2; visible: look.view.loading }
}
