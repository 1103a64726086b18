pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Table

PopupFrame {
    id: look
    required property State_TournamentBuyIn view
    readonly property real margin: 0.04 * Stage.h
    readonly property real framesHeight: bodyHeight - buy.height - 4 * margin

    component PrizeBox: Art {
        id: box
        required property int place
        required property string caption
        readonly property bool first: place === 1

        name: first ? "fillPrizeBox" : "strokePrizeBox"
        y: 0.63 * prizes.height - height / 2
        width: (first ? 0.31 : 0.28) * prizes.width
        height: (first ? 0.6 : 0.52) * prizes.height
        insetX: 10
        insetY: 10

        Caption {
            x: 12
            y: 0.08 * box.height
            width: box.width - 24
            height: 0.38 * box.height
            text: box.caption
            size: box.first ? 25 : 22
        }
        Caption {
            x: 8
            y: 0.42 * box.height
            width: box.width - 16
            height: 0.52 * box.height
            text: look.view.prize(box.place)
            size: 30
            bold: true
        }
    }
    component Fact: Item {
        id: fact
        required property string header
        required property string text

        height: parent.height

        Art { name: fact.header; anchors.horizontalCenter: parent.horizontalCenter; y: 0.12 * fact.height }
        Caption {
            x: 10
            y: 0.38 * fact.height
            width: fact.width - 20
            height: 0.54 * fact.height
            text: fact.text
            size: 40
        }
    }

    heading: "TOURNEY BUY IN"
    onCrossTriggered: view.closePopupTriggered()

    FramedPanel {
        id: prizes
        x: look.margin
        y: look.bodyTop + look.margin
        width: look.width - 2 * look.margin
        height: 0.55 * look.framesHeight

        Caption { y: 3; width: prizes.width; height: 0.28 * prizes.height; text: look.view.rules; size: 12 }
        PrizeBox { place: 2; caption: "2ND PRIZE"; x: 0.035 * prizes.width }
        PrizeBox { place: 1; caption: "1ST PRIZE"; x: (prizes.width - width) / 2 }
        PrizeBox { place: 3; caption: "3RD PRIZE"; x: 0.965 * prizes.width - width }
    }
    FramedPanel {
        id: table
        x: look.margin
        y: prizes.y + prizes.height + look.margin
        width: 2 / 3 * (prizes.width - look.margin)
        height: 0.45 * look.framesHeight

        Fact { width: table.width / 2; header: "numberOfPlayersHeader"; text: look.view.playerCount }
        Fact { x: width; width: table.width / 2; header: "tableNameHeader"; text: look.view.tableName }
    }
    FramedPanel {
        x: table.width + 2 * look.margin
        y: table.y
        width: table.width / 2
        height: table.height

        Fact { width: parent.width; header: "yourChipsHeader"; text: look.view.bankText }
    }
    GreenButton {
        id: buy
        anchors.horizontalCenter: parent.horizontalCenter
        y: look.height - look.margin - height
        width: 0.36 * Stage.h
        height: 0.09 * Stage.h
        label: "Buy In"
        labelSize: 14
        icon: "okayIcon"
        onTriggered: look.view.accept()
    }
}
