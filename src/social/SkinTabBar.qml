pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui

// A row of skinned tabs of equal width. It only reports a choice; its owner sets `selectedIndex`.
Row {
    id: bar
    property var labels: []
    property int selectedIndex: 0
    property string skin
    property string selectedSkin
    property real insetX: 8
    property real insetY: 0
    property real labelSize: 10
    property color labelColor: "white"
    signal chosen(int index)

    Repeater {
        model: bar.labels.length

        SkinButton {
            required property int index

            pulses: false
            width: (bar.width + bar.spacing) / bar.labels.length - bar.spacing
            height: bar.height
            minTouchHeight: 24
            skin: pressed || index === bar.selectedIndex ? bar.selectedSkin : bar.skin
            insetX: bar.insetX
            insetY: bar.insetY
            label: bar.labels[index]
            labelSize: bar.labelSize
            labelColor: bar.labelColor
            onTriggered: bar.chosen(index)
        }
    }
}
