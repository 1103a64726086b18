import QtQuick
import Velmar.Ui

// A button that is one picture.
PulseButton {
    property alias icon: art.name

    implicitWidth: art.implicitWidth
    implicitHeight: art.implicitHeight

    Art { id: art; anchors.fill: parent; fill: Art.Fit }
}
