import QtQuick
import Velmar.Ui
import Velmar.Social

// One player's card on the leaderboard.
Item {
    id: card
    required property FriendList view
    required property string dbid
    required property string name
    required property int rank
    required property string cashAmount
    required property string xpAmount
    required property bool ableToJoin
    property string background: "leaderboardFriendBackground"
    // Set for the whole row where one card's amount is too long for its line at the legible size, as with a long
    // unit: every amount then has two lines, and every card grows at its foot by the second.
    property bool amountsWrap: false
    readonly property real plainHeight: 0.375 * Stage.h
    // Where the art is plain below the rank's band, so that the card may grow there.
    readonly property real footTop: 0.66 * plainHeight
    readonly property real grown: amountsWrap ? 0.05 * plainHeight : 0
    readonly property alias amountLine: amount
    signal joined

    width: 0.165 * Stage.h
    height: plainHeight + grown

    AvatarTDW {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.221 * card.plainHeight - height / 2
        width: height
        height: 0.3775 * card.plainHeight
        name: "leaderboardDefault"
        userId: card.dbid
    }
    Art { width: card.width; height: card.plainHeight; name: card.background }
    // A grown card draws its foot again, lower down, over the first.
    Item {
        visible: card.amountsWrap
        y: card.footTop + card.grown
        width: card.width
        height: card.height - y
        clip: true

        Art { y: -card.footTop; width: card.width; height: card.plainHeight; name: card.background }
    }
    CardLine { cardHeight: card.plainHeight; middle: 0.475; text: card.name }
    CardLine { cardHeight: card.plainHeight; middle: 0.575; text: card.rank; color: Theme.gold }
    CardLine {
        id: amount
        cardHeight: card.plainHeight
        middle: 0.675
        // Two lines' height, halfway between the rank's digits and the JOIN button below.
        height: (card.amountsWrap ? 2 : 1) * 0.11 * cardHeight
        y: card.amountsWrap ? (0.6 * cardHeight + join.y - height) / 2 : middle * cardHeight - height / 2
        wraps: card.amountsWrap
        text: card.view.shownFilter === FriendList.ByCash ? card.cashAmount : card.xpAmount
    }
    PulseButton {
        objectName: "card" + card.dbid
        width: card.width
        height: 0.3775 * card.plainHeight
        pulses: false
        onTriggered: card.view.showProfile(card.dbid)
    }
    IconButton {
        id: join
        objectName: "join" + card.dbid
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.amountsWrap ? card.height - height - 0.035 * card.plainHeight : 0.85 * card.plainHeight - height / 2
        width: 0.8 * card.width
        height: 0.2 * card.plainHeight
        pulses: false
        opacity: card.ableToJoin ? 1 : 0.3
        icon: "leaderboardJoin"
        onTriggered: card.joined()
    }
}
