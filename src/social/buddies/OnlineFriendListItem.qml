import QtQuick
import Velmar.Ui

// A buddy who is online: picture, name and cash.
PulseButton {
    id: row
    required property int index
    required property string dbid
    required property string name
    required property string cashText
    property bool highlighted
    // Cash too long for its line even at the smallest size, as with a long unit from the server, takes a second line,
    // and the row grows by it.
    readonly property bool cashWraps: cashAtSmallest.contentWidth > cash.width

    height: cashWraps ? 38 : 25
    pulses: false

    SmallestLayout { id: cashAtSmallest; label: cash }

    Rectangle { anchors.fill: parent; color: row.index % 2 === 0 ? "#DDDFE3" : "white" }
    Art { anchors.fill: parent; visible: row.highlighted; name: "lobbyTableSelected" }
    AvatarTDW { width: 0.22 * row.width; height: row.height; name: "leaderboardDefault"; userId: row.dbid }
    Caption {
        id: title
        x: 0.27 * row.width
        width: 0.7 * row.width
        height: 14
        horizontalAlignment: Text.AlignLeft
        text: row.name
        fontName: "_sans"
        size: 10
        bold: true
        color: row.highlighted ? "white" : "black"
    }
    Caption {
        id: cash
        x: title.x
        y: row.height - height
        width: title.width
        height: row.height - 12
        horizontalAlignment: Text.AlignLeft
        wraps: row.cashWraps
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        text: row.cashText
        fontName: "_sans"
        size: 9
        bold: true
        color: title.color
    }
}
