pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Social

Item {
    id: look
    required property FlagSelectScreen view

    EditFrame {
        heading: "CHANGE COUNTRY"
        onCrossTriggered: look.view.backToOverview()

        TileGrid {
            id: grid
            y: 0.115 * Stage.h
            width: Stage.w
            height: 0.8 * Stage.h
            topMargin: 6
            // CHANGE stands over the foot of the grid; the last row can scroll up clear of it.
            bottomMargin: Math.max(0, y + height - change.y)
            tileWidth: 0.3 * Stage.h
            cellHeight: 0.2 * Stage.h
            model: look.view.flags

            delegate: FlagItem {
                required property int modelData

                objectName: "flag" + modelData
                width: grid.cellWidth
                height: grid.cellHeight
                flagID: modelData
                selected: modelData === look.view.selectedID
                onTriggered: look.view.select(modelData)
            }
        }
        LoadingSprite { x: 0.5 * Stage.w; y: grid.y + grid.height / 2; visible: look.view.loading }
        ConfirmButton { id: change; visible: look.view.changed; label: "CHANGE"; onTriggered: look.view.change() }
    }
}
