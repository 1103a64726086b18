pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Social

Item {
    id: look
    required property ExperienceScreen view

    Rectangle { id: band; width: look.width; height: 0.08 * Stage.h; color: Theme.panel }
    Repeater {
        model: look.view.captions

        Caption {
            required property int index
            required property string modelData

            x: index * band.width / 3 + 8
            width: band.width / 3 - 16
            height: band.height
            text: modelData
            size: 14
            bold: true
            color: Theme.gold
        }
    }
    Item {
        id: grid
        anchors.fill: parent
        anchors.margins: 0.01 * Stage.w
        anchors.topMargin: band.height + 0.04 * Stage.h
        anchors.bottomMargin: 0.04 * Stage.h

        Repeater {
            model: look.view.tiles

            ExperienceItem {
                required property int index

                x: (Math.floor(index / 4) + 0.5) * grid.width / 4 - width / 2
                y: (index % 4 + 0.5) * grid.height / 4 - height / 2
                width: Math.min(0.33 * Stage.h, grid.width / 4 - 2)
                height: 0.16 * Stage.h
            }
        }
    }
}
