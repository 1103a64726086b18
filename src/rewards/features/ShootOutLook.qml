import QtQuick
import Velmar.Ui
import Velmar.Rewards

Item {
    id: look
    required property ShootOut view

    implicitWidth: plate.width
    implicitHeight: plate.height

    TickerPlate { id: plate; name: "shootoutButton"; visible: !look.view.claimable; text: look.view.text }
    SkinButton {
        anchors.fill: plate
        visible: look.view.claimable
        minTouchHeight: 2 * height
        skin: "claimNowButton"
        label: "CLAIM NOW"
        onTriggered: look.view.claimNow()
    }
}
