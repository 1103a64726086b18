import QtQuick
import Velmar.Ui

// A line of text on a leaderboard card. `middle` is a fraction of the card's height.
Caption {
    property real middle

    x: 2
    y: middle * parent.height - height / 2
    width: parent.width - 4
    height: 0.11 * parent.height
    fontName: "_sans"
    size: 8
    bold: true
}
