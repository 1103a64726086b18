pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Lobby

Grid {
    id: look
    required property RoomListTabs view

    columns: 3
    spacing: 0.01 * Stage.h
    padding: spacing

    Repeater {
        model: look.view.labels

        SkinButton {
            id: tab
            required property int index
            required property string modelData
            readonly property bool selected: index === look.view.selectedIndex

            width: (look.view.width - 4 * look.spacing) / 3
            height: (look.view.height - 3 * look.spacing) / 2
            pulses: false
            skin: "casinoSelect"
            insetX: 8
            label: modelData
            labelSize: 10
            labelColor: selected || pressed ? Theme.gold : "white"
            onTriggered: look.view.choose(index)

            Plate {
                objectName: "selectedTab"
                anchors.fill: parent
                visible: tab.selected
                color: "#22ECD588"
                borderColor: Theme.gold
                borderWidth: 1
            }
        }
    }
}
