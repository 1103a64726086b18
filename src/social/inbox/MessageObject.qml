import QtQuick
import Velmar.Ui
import Velmar.Social

// A row of the inbox: a buddy request with its three answers, or the beginning of a text to read.
Item {
    id: row
    required property InboxScreen view
    required property int index
    required property bool isRequest
    required property bool ready
    required property string title
    required property string content

    Component.onCompleted: view.fetchText(index)
    ListView.onReused: view.fetchText(index)

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: 4
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        visible: row.ready
        color: Theme.charcoal

        SilverBorder {}
        Caption {
            id: heading
            x: 14
            y: 0.14 * card.height
            width: buttons.x - 2 * x
            height: 0.36 * card.height
            horizontalAlignment: Text.AlignLeft
            text: row.title
            size: 18
            bold: true
        }
        Caption {
            id: line
            x: heading.x
            y: 0.55 * card.height
            width: heading.width - dots.implicitWidth
            horizontalAlignment: Text.AlignLeft
            text: row.content
            size: 14
            fontSizeMode: Text.FixedSize
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 1
            elide: Text.ElideNone
        }
        Caption { id: dots; x: line.x + line.contentWidth; y: line.y; visible: line.truncated; text: "...."; size: 14 }
        Row {
            id: buttons
            x: card.width - width - 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            RedButton {
                width: 0.19 * Stage.h
                visible: row.isRequest
                label: "BLOCK"
                labelSize: 10
                onTriggered: row.view.onClickBlock(row.index)
            }
            RedButton {
                width: 0.19 * Stage.h
                visible: row.isRequest
                label: "DECLINE"
                labelSize: 10
                onTriggered: row.view.onClickDecline(row.index)
            }
            GreenButton {
                width: 0.25 * Stage.h
                icon: "okayIcon"
                label: row.isRequest ? "ACCEPT" : "READ"
                labelSize: 10
                onTriggered: row.isRequest ? row.view.onClickAccept(row.index) : row.view.read(row.index)
            }
        }
    }
}
