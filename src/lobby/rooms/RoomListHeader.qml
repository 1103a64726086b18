pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Lobby

// A button for each column; a tap sorts by it.
Rectangle {
    id: header
    required property RoomList view

    color: Theme.silver

    Row {
        Repeater {
            model: header.view.columnNames.length

            QuadButton {
                required property int index

                width: header.view.columnSizes[index] * header.width
                height: header.height
                label: header.view.columnNames[index]
                fontSize: 10
                normCol: Theme.silver
                overCol: Theme.muted
                textNormCol: "black"
                onTriggered: header.view.sortBy(index)
            }
        }
    }
}
