import QtQuick
import Velmar.Ui

// One feature of the menu: its title, its widget with a picture beside it, and the line beneath.
Item {
    id: section
    property alias title: words.name
    property alias widget: slot.view
    property alias decoration: picture.name
    required property int gap
    required property int lineThickness
    /// Where the picture's centre line stands; at first it is right-aligned.
    property real decorationCentre: width - picture.width / 2

    width: parent.width
    height: line.y + line.height

    Art { id: words; width: section.width; height: implicitHeight; fill: Art.Fit }
    Slot { id: slot; y: words.height + section.gap }
    Art { id: picture; x: section.decorationCentre - width / 2; anchors.bottom: slot.bottom }
    Rectangle {
        id: line
        y: slot.y + slot.height + section.gap
        width: section.width
        height: section.lineThickness
        color: Theme.red
    }
}
