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
    required property string cashText
    required property string xpText
    required property bool ableToJoin
    property string background: "leaderboardFriendBackground"
    signal joined

    width: 0.165 * Stage.h
    height: 0.375 * Stage.h

    AvatarTDW {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.221 * card.height - height / 2
        width: height
        height: 0.3775 * card.height
        name: "leaderboardDefault"
        userId: card.dbid
    }
    Art { anchors.fill: parent; name: card.background }
    CardLine { middle: 0.475; text: card.name }
    CardLine { middle: 0.575; text: card.rank; color: Theme.gold }
    CardLine {
        middle: 0.675
        text: card.view.shownFilter === FriendList.ByCash ? "$" + card.cashText : card.xpText + " XP"
    }
    PulseButton {
        objectName: "card" + card.dbid
        width: card.width
        height: 0.3775 * card.height
        pulses: false
        onTriggered: card.view.showProfile(card.dbid)
    }
    IconButton {
        objectName: "join" + card.dbid
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.85 * card.height - height / 2
        width: 0.8 * card.width
        height: 0.2 * card.height
        pulses: false
        opacity: card.ableToJoin ? 1 : 0.3
        icon: "leaderboardJoin"
        onTriggered: card.joined()
    }
}
