pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Social

Rectangle {
    id: look
    required property AchievementsScreen view

    color: Theme.charcoal

    TileGrid {
        id: grid
        anchors.fill: parent
        anchors.topMargin: 0.06 * look.height
        tileWidth: 0.145 * Stage.w
        cellHeight: 0.2175 * Stage.w
        model: look.view.achievements

        delegate: AchievementItem {
            required property int index

            width: grid.cellWidth
            height: grid.cellHeight
            side: grid.tileWidth
            overlay: index === look.view.selected
            onTriggered: look.view.select(index)
        }
    }
}
