pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui

Item {
    id: look
    required property PickerList view

    // While the list is open, a touch anywhere else only closes it.
    MouseArea {
        anchors.centerIn: parent
        width: 2 * Stage.w
        height: 2 * Stage.h
        visible: look.view.open
        onPressed: look.view.toggle()
    }
    PulseButton {
        anchors.fill: parent
        pulses: false
        onTriggered: look.view.toggle()

        Art { name: "supportBar"; anchors.fill: parent; insetX: 6; insetY: 6 }
        Caption { anchors.fill: parent; anchors.rightMargin: 14; text: look.view.selectedItem; color: "black" }
        Art { name: "pickerArrow"; x: look.width - width - 8; anchors.verticalCenter: parent.verticalCenter }
    }
    Column {
        y: look.height + 2

        Repeater {
            model: look.view.open ? look.view.items : []

            QuadButton {
                required property int index
                required property string modelData

                width: look.width
                height: 0.085 * Stage.h
                label: modelData
                fontSize: 13
                normCol: index % 2 === 0 ? "#454952" : "#353840"
                overCol: Theme.red
                textNormCol: index === look.view.selectedIndex ? Theme.gold : "white"
                onTriggered: look.view.choose(index)
            }
        }
    }
}
