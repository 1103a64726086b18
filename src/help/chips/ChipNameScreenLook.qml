pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Ui
import Velmar.Help

Item {
    id: look
    required property ChipNameScreen view

    component Heading: Caption {
        property real centre

        x: centre - width / 2
        width: 0.3 * Stage.h
        height: 0.1 * Stage.h
        size: 13
        color: "#FD0000"
    }

    Heading { text: "Chip Value Name"; centre: 0.395 * look.width; y: 0.12 * look.height - height / 2 }
    Heading { text: "Short Name"; centre: 0.6 * look.width; y: 0.12 * look.height - height / 2 }
    VirtualList {
        y: 0.2 * look.height
        width: look.width
        height: 0.735 * look.height
        model: look.view.rows
        delegate: ChipValueItem { width: look.width; height: 0.1 * look.height }
    }
}
