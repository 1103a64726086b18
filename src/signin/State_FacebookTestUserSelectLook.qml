pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.SignIn

Art {
    id: look
    required property State_FacebookTestUserSelect view
    name: "lobbyBackground"

    Repeater {
        model: look.view.labels

        QuadButton {
            required property int index
            required property string modelData

            x: (0.166 + 0.33 * (index % 3)) * Stage.w - width / 2
            y: (0.166 + 0.33 * Math.floor(index / 3)) * Stage.h - height / 2
            width: 0.195 * Stage.h
            height: width
            label: modelData
            fontSize: 12
            onTriggered: look.view.choose(index)

            SilverBorder {}
        }
    }
}
