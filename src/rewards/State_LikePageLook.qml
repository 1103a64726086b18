import QtQuick
import Velmar.Ui
import Velmar.Rewards

PopupFrame {
    id: look
    required property State_LikePage view

    heading: "LIKE US"
    onCrossTriggered: view.close()

    Art { name: "likePageLogo"; anchors.centerIn: parent; width: 0.639 * Stage.h; height: 0.565 * Stage.h }
    Caption {
        x: 0.1 * Stage.w
        y: 0.7 * Stage.h
        width: 0.8 * Stage.w
        height: 0.1 * Stage.h
        text: "Like our fan page and stay up to date with news,\n competitions, and free give aways."
        size: 18
    }
    SkinButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.9 * Stage.h - height / 2
        width: 0.205 * Stage.h
        height: 0.0533 * Stage.h
        minTouchHeight: 0.13 * Stage.h
        skin: "messageFacebook"
        insetX: 7
        insetY: 7
        label: "LIKE"
        labelFont: "_sans"
        onTriggered: look.view.like()
    }
}
