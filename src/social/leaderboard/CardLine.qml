import QtQuick
import Velmar.Ui

// A line of text on a leaderboard card. `middle` is a fraction of the card's height before it grows. It has the
// card's whole width: a card is narrow, and a name must keep a legible size in it.
Caption {
    required property real cardHeight
    property real middle

    y: middle * cardHeight - height / 2
    width: parent.width
    height: 0.11 * cardHeight
    fontName: "_sans"
    size: 8
    bold: true
}
