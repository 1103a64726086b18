pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.SignIn

SignInBackdrop {
    id: look
    required property State_GuestAvatar view

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.395 * Stage.h - height / 2
        visible: !look.view.loading
        text: "SELECT AVATAR"
    }
    VirtualGrid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.42 * Stage.h
        width: Math.floor(Stage.w / cellWidth) * cellWidth
        height: 0.35 * Stage.h
        cellWidth: 0.25 * Stage.h
        cellHeight: cellWidth
        model: look.view.pictures

        delegate: GuestAvatarItem {
            required property int index
            required property string modelData

            objectName: "avatar" + (index + 1)
            width: grid.cellWidth
            height: grid.cellHeight
            tileSize: 0.2 * Stage.h
            url: modelData
            selected: look.view.selected === index + 1
            onTriggered: look.view.select(index + 1)
        }
    }
    LoadingSprite { x: 0.5 * Stage.w; y: 0.575 * Stage.h; visible: look.view.loading }
    GreenButton {
        id: okay
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.82 * Stage.h
        visible: look.view.selected > 0
        label: "OKAY"
        onTriggered: look.view.confirm()
    }
    LoadingSprite { x: okay.x + okay.width + okay.height; y: okay.y + okay.height / 2; visible: look.view.signingIn }
}
