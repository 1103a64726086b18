import QtQuick
import Velmar.Ui
import Velmar.Table

Item {
    id: look
    required property LevelBar view

    Art { id: plate; name: "levelBackground" }
    Art {
        id: track
        name: "levelContainer"
        x: (plate.width - width) / 2
        y: plate.height / 1.6 - height / 2

        Plate {
            x: 1
            y: 1
            width: look.view.progress * (track.width - 2)
            height: track.height - 2
            color: "#E22240"
            cornerRadius: height / 2
        }
    }
    Caption {
        id: label
        x: track.x
        y: plate.height / 1.6 - 2 * track.height - height / 2
        text: "LEVEL:"
        size: 11
        bold: true
    }
    Caption {
        x: label.x + label.width + 3
        anchors.baseline: label.baseline
        width: plate.width - x - 3
        text: look.view.level
        size: 12
        bold: true
        color: "#BA1A1A"
        horizontalAlignment: Text.AlignLeft
    }
}
