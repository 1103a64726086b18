pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.SignIn
import Velmar.Social

Item {
    id: look
    required property GuestAvatarScreen view

    EditFrame {
        heading: "SELECT AN AVATAR"
        onCrossTriggered: look.view.leaveProfile()

        TileGrid {
            id: grid
            y: Theme.barHeight + 0.05 * Stage.h
            width: Stage.w
            height: okay.y - 0.05 * Stage.h - y
            tileWidth: 0.3 * Stage.h
            gap: 0.05 * Stage.h
            cellHeight: tileWidth + gap
            model: look.view.pictures

            delegate: GuestAvatarItem {
                required property int index
                required property string modelData
                readonly property int number: index + look.view.firstNumber

                objectName: "avatar" + number
                width: grid.cellWidth
                height: grid.cellHeight
                tileSize: grid.tileWidth
                url: modelData
                selected: number === look.view.selected
                onTriggered: look.view.select(number)
            }
        }
        LoadingSprite { x: 0.5 * Stage.w; y: grid.y + grid.height / 2; visible: look.view.loading }
        ConfirmButton { id: okay; visible: look.view.selected >= 0; onTriggered: look.view.confirm() }
    }
}
