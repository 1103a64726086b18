import QtQuick
import Velmar.Ui

// A line of text on a leaderboard card. `middle` is a fraction of the card's height. It has the card's whole width:
// a card is narrow, and a name must keep a legible size in it.
Caption {
    property real middle

    y: middle * parent.height - height / 2
    width: parent.width
    height: 0.11 * parent.height
    fontName: "_sans"
    size: 8
    bold: true
}
