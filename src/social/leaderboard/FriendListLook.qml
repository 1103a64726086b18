pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Social

// The cards stand at y = 0; the ground and the controls reach up from there.
Item {
    id: look
    required property FriendList view
    // One layout for every card: where one amount needs a second line, all take it.
    readonly property bool amountsWrap: Stage.widestTextWidth(own.amountLine.font, own.amountLine.legible,
                                                              look.view.amounts) > own.amountLine.width

    implicitWidth: Stage.w
    implicitHeight: 0.375 * Stage.h

    Art {
        name: "leaderboardBackground"
        y: -0.228 * height
        width: look.width
        height: 1.4 * look.height

        MouseArea { anchors.fill: parent }
    }
    SkinTabBar {
        id: tabs
        x: 0.04 * Stage.h
        y: -0.075 * Stage.h
        width: 0.66 * Stage.h
        height: 0.125 * look.height
        spacing: 2
        labels: ["World", "Country", "Friends"]
        skin: "leaderboardUnselectedTab"
        selectedSkin: "leaderboardSelectedTab"
        labelSize: 12
        labelColor: "black"
        selectedIndex: look.view.mode
        onChosen: index => look.view.setMode(index)
    }
    Row {
        x: look.width - width - 0.04 * Stage.h
        anchors.verticalCenter: tabs.verticalCenter
        spacing: 0.02 * Stage.h

        Repeater {
            model: [FriendList.ByCash, FriendList.ByExperience]

            IconButton {
                required property int modelData

                width: 0.1 * Stage.h
                height: 0.05 * Stage.h
                minTouchHeight: 2 * height
                opacity: look.view.filter === modelData ? 1 : 0.3
                icon: modelData === FriendList.ByCash ? "leaderboardCash" : "leaderboardXP"
                onTriggered: look.view.setFilter(modelData)
            }
        }
    }
    FriendListItem {
        id: own
        x: 0.04 * Stage.h
        visible: !look.view.loading
        view: look.view
        background: "leaderboardSelfBackground"
        dbid: look.view.me.dbid
        name: look.view.me.name
        rank: look.view.me.rank
        cashAmount: look.view.me.cashAmount
        xpAmount: look.view.me.xpAmount
        ableToJoin: false
        amountsWrap: look.amountsWrap
    }
    VirtualList {
        id: row
        x: 0.23 * Stage.h
        width: look.width - 0.26 * Stage.h
        height: own.height
        orientation: ListView.Horizontal
        spacing: 0.015 * Stage.h
        model: look.view.players

        delegate: FriendListItem {
            required property int index

            view: look.view
            amountsWrap: look.amountsWrap
            onJoined: look.view.join(index)
        }
    }
    LoadingSprite { x: row.x + row.width / 2; y: row.height / 2; visible: look.view.loading }
}
