import QtQuick
import Velmar.Ui

// One kind of hand, which its picture names, with the two figures along the bottom.
Art {
    id: tile
    required property string picture
    required property int wins
    required property int xp

    name: picture

    Caption {
        id: won
        x: 0.02 * Stage.h
        y: tile.height - height - 0.009 * Stage.h
        width: tile.width / 2 - x - 1
        height: 0.04 * Stage.h
        text: "WON: " + tile.wins
        size: 10
        bold: true
    }
    Caption {
        x: tile.width / 2 + 1
        y: won.y
        width: won.width
        height: won.height
        text: "EXP: " + tile.xp
        size: won.size
        bold: true
        color: Theme.gold
    }
}
