import QtQuick
import Velmar.Ui

// A gift's tile. The first touch selects it; only then does its price button buy.
Item {
    id: tile
    required property int giftId
    required property string name
    required property string priceText
    property bool selected: false
    // The prices of every tile of the grid.
    property var prices: []

    signal chosen
    signal bought

    Plate {
        id: frame
        anchors.centerIn: parent
        width: tile.height - 4
        height: width
        color: Theme.charcoal
        cornerRadius: 6

        SilverBorder { name: tile.selected ? "buddyBorderFilled" : "silverBorder"; anchors.margins: 0 }
        Caption { x: 6; y: 7; width: frame.width - 2 * x; height: 0.16 * tile.height; text: tile.name; bold: true }
    }
    Art {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.03 * tile.height
        width: 0.3 * tile.height
        height: width
        fill: Art.Fit
        optional: true
        name: tile.giftId > 0 ? "gift_" + tile.giftId : ""
    }
    SkinButton {
        id: buy
        readonly property real plainHeight: 0.2 * tile.height
        // A price too long for one line at the legible size, as with a long unit, takes two, and its button grows up
        // by the second. Where one tile's price does, every tile's button grows, so that they stay alike.
        readonly property bool pricesWrap: Stage.widestTextWidth(labelItem.font, labelItem.legible, tile.prices)
                                           > labelItem.width

        anchors { horizontalCenter: parent.horizontalCenter; bottom: frame.bottom; bottomMargin: 8 }
        width: 0.7 * tile.height
        height: !pricesWrap ? plainHeight
                            : Math.max(plainHeight, Math.ceil(2 * Stage.lineHeight(labelItem.font, labelItem.legible)))
        skin: "profileItemButton"
        insetX: 7
        insetY: 7
        label: tile.priceText
        labelSize: 16
        onTriggered: tile.bought()
    }
    PulseButton { anchors.fill: frame; visible: !tile.selected; pulses: false; onTriggered: tile.chosen() }
}
