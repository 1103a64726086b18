import QtQuick
import Velmar.Ui

// The frame of a screen that edits the profile. It reaches up over the popup's tabs and bar, and covers them.
PopupFrame {
    anchors.bottom: parent.bottom

    MouseArea { anchors.fill: parent; z: -1 }
}
