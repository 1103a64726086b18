import QtQuick
import Velmar.Ui

// A panel that hangs from the stage's top left corner, and keeps touches from what lies beneath it.
Art {
    name: "shadowedBackground"
    insetX: 24
    insetY: 24

    MouseArea { anchors.fill: parent }
}
