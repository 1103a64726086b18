pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui

// A row of text tabs of equal width. It only reports a choice; its owner sets `selectedIndex`.
Row {
    id: bar
    property var labels: []
    property int selectedIndex: 0
    property real labelSize: 16
    // Otherwise only the selected label is bold.
    property bool allBold: false
    property color selectedColor: Theme.green
    signal chosen(int index)

    Repeater {
        model: bar.labels

        PulseButton {
            id: tab
            required property int index
            required property string modelData
            readonly property bool selected: index === bar.selectedIndex

            pulses: false
            width: bar.width / bar.labels.length
            height: bar.height
            onTriggered: bar.chosen(index)

            Caption {
                anchors.fill: parent
                anchors.margins: 3
                text: tab.modelData
                size: bar.labelSize
                bold: bar.allBold || tab.selected
                color: tab.selected || tab.pressed ? bar.selectedColor : "white"
            }
            Rectangle {
                y: 0.82 * tab.height - height
                width: tab.width
                height: tab.selected ? 2 : 1
                color: tab.selected ? bar.selectedColor : Theme.hairline
            }
        }
    }
}
