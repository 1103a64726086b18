pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Store

Item {
    id: look
    required property BuyChipsScreen view
    readonly property real margin: 0.03 * Stage.h

    StoreHeading { text: "CHIP DEALS" }

    StorePanel {
        id: bank
        x: look.margin
        y: 1.2 * look.margin
        width: 0.5 * Stage.h
        height: 0.15 * Stage.h

        Caption { id: bankLabel; x: 8; height: bank.height; text: "CHIPS: "; size: 11; color: Theme.silver }
        Art {
            id: bankChip
            name: "buyChipsPokerChip"
            anchors.left: bankLabel.right
            anchors.leftMargin: 3
            anchors.verticalCenter: parent.verticalCenter
            width: 0.075 * Stage.h
            height: width
        }
        Caption {
            anchors { left: bankChip.right; right: parent.right; margins: 6 }
            height: bank.height
            horizontalAlignment: Text.AlignLeft
            text: look.view.bank
            size: 16
            bold: true
            color: Theme.gold
        }
    }

    StorePanel {
        id: offer
        anchors { left: bank.left; right: bank.right; top: bank.bottom; bottom: parent.bottom }
        anchors.topMargin: look.margin
        anchors.bottomMargin: look.margin

        Column {
            anchors.centerIn: parent
            width: offer.width - 16
            spacing: 0.012 * Stage.h

            Art {
                name: "buyChipsDon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 0.75 * offer.width
                height: width * implicitHeight / implicitWidth
            }
            Caption { width: parent.width; height: 0.06 * Stage.h; text: look.view.offerTag; color: Theme.warning; bold: true }
            Caption {
                width: parent.width
                height: 0.08 * Stage.h
                text: look.view.offerAmount
                size: 20
                bold: true
            }
            Item {
                width: parent.width
                height: 0.11 * Stage.h

                PriceButton {
                    anchors.centerIn: parent
                    visible: label !== ""
                    label: look.view.offerPrice
                    onTriggered: look.view.onClickBuyOffer()
                }
            }
        }
    }

    VirtualList {
        id: list
        anchors { left: bank.right; right: parent.right; top: bank.top; bottom: parent.bottom }
        anchors { leftMargin: look.margin - 3; rightMargin: look.margin - 3; topMargin: -3 }
        flickableDirection: Flickable.VerticalFlick
        model: look.view.deals
        delegate: VelmarChipPackage {
            width: list.width
            height: 0.3 * list.height
            onBuy: look.view.onClickBuyItem(productId)
        }
    }

    LoadingSprite { id: spinner; x: 2 / 3 * look.width; y: look.height / 2; visible: look.view.loading }
    Caption {
        x: spinner.x - width / 2
        y: spinner.y + 0.1 * Stage.h
        width: 0.5 * Stage.w
        visible: !look.view.hasStore
        text: "There is no app store on this device.\nChips are on sale on phones and tablets."
        color: Theme.silver
    }
}
