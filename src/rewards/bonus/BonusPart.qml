import QtQuick
import Velmar.Ui

// One of the four things that the daily bonus is made of.
Item {
    id: part
    property alias picture: art.name
    property alias label: figure.label
    property alias amount: figure.amount

    width: parent.width / 4
    height: parent.height

    Art { id: art; y: 0.1 * part.height; width: part.width; height: 0.42 * part.height; fill: Art.Fit }
    BonusFigure { id: figure; y: 0.55 * part.height; width: part.width }
}
