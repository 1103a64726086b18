pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Store

PopupFrame {
    id: look
    required property State_GiftShop view

    heading: "GIFT SHOP"
    onCrossTriggered: view.onCross()

    TabBar {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        y: look.bodyTop + 0.02 * Stage.h
        width: 2 * 0.175 * Stage.h
        height: 0.1 * Stage.h
        labels: ["DRINKS", "GIFTS"]
        selectedColor: "#25A417"
        selectedIndex: look.view.tab
        onChosen: index => look.view.showTab(index)
    }

    VirtualGrid {
        id: grid
        readonly property real gap: 5

        anchors { horizontalCenter: parent.horizontalCenter; top: tabs.bottom; topMargin: 0.025 * Stage.h }
        width: Math.floor(Stage.w / cellWidth) * cellWidth
        height: 0.6 * Stage.h
        cellWidth: Math.round(cellHeight + gap)
        cellHeight: 0.3 * Stage.h
        flickableDirection: Flickable.VerticalFlick
        model: look.view.gifts
        delegate: GiftShopItem {
            width: grid.cellWidth
            height: grid.cellHeight
            selected: giftId === look.view.selectedId
            prices: look.view.prices
            onChosen: look.view.onClickGift(giftId)
            onBought: look.view.onClickBuyOne()
        }
    }

    GiftOrderButton {
        x: 0.0575 * Stage.h
        visible: look.view.selectedId !== -1
        caption: look.view.targetCaption
        amount: look.view.targetAmount
        onTriggered: look.view.onClickBuyOne()
    }
    GiftOrderButton {
        x: look.width - width - 0.0575 * Stage.h
        visible: look.view.selectedId !== -1
        caption: "BUY FOR\nTABLE"
        amount: look.view.tableAmount
        onTriggered: look.view.onClickBuyTable()
    }
}
