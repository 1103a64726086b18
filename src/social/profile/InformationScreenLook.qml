pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Social

Item {
    id: look
    required property InformationScreen view

    Rectangle { id: details; width: 0.36 * Stage.w; height: look.height; color: Theme.charcoal }
    Column {
        id: fields
        readonly property real fieldHeight: (details.height - 2 * y) / 5
        x: 0.09 * details.width
        y: 0.11 * details.width
        width: details.width - 2 * x

        DetailField { view: look.view; height: fields.fieldHeight; key: "age"; prompt: "0"; keyboard: "number" }
        DetailField { view: look.view; height: fields.fieldHeight; key: "gender" }
        DetailField { view: look.view; height: fields.fieldHeight; key: "status" }
        DetailField { view: look.view; height: fields.fieldHeight; key: "city" }
        DetailField { view: look.view; height: fields.fieldHeight; key: "likes"; returnKey: "done" }
    }
    Column {
        id: statistics
        x: details.width
        width: look.width - x

        Repeater {
            model: look.view.labels

            Rectangle {
                id: row
                required property int index
                required property string modelData

                width: statistics.width
                height: look.height / look.view.labels.length
                color: index % 2 === 0 ? Theme.panel : "black"

                Caption {
                    x: 12
                    width: 0.5 * row.width - 18
                    height: row.height
                    horizontalAlignment: Text.AlignLeft
                    text: row.modelData
                    size: 16
                }
                Caption {
                    x: 0.5 * row.width + 6
                    width: 0.5 * row.width - 18
                    height: row.height
                    horizontalAlignment: Text.AlignRight
                    text: look.view.values[row.index]
                    size: 16
                    color: Theme.gold
                }
            }
        }
    }
    Rectangle { x: statistics.x + statistics.width / 2; width: 1; height: look.height; color: "#803A3D44" }
}
