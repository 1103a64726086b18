import QtQuick
import Velmar.Ui
import Velmar.Social

Item {
    id: look
    required property BigMessageScreen view
    readonly property real margin: 0.05 * Stage.h

    Caption {
        id: subject
        x: look.margin
        y: 0.03 * Stage.h
        width: look.width - 2 * look.margin
        height: 0.1 * Stage.h
        horizontalAlignment: Text.AlignLeft
        text: look.view.subject
        size: 21
    }
    Rectangle { x: subject.x; y: subject.y + subject.height; width: subject.width; height: 1; color: Theme.hairline }
    Flickable {
        id: page
        x: subject.x
        y: subject.y + subject.height + 0.03 * Stage.h
        width: subject.width
        height: remove.y - 0.03 * Stage.h - y
        contentHeight: body.height
        flickableDirection: Flickable.VerticalFlick
        clip: true

        MarkupText {
            id: body
            objectName: "messageBody"
            width: page.width
            markup: look.view.markup
            fontName: "Gotham"
            font.styleName: "Bold"
            lineHeight: 1.3
            linkColor: "#0055DD"

            // Presses and hovers reach the view, which colours the link under them and opens it on release.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onPressed: mouse => look.view.pressLink(body.linkAt(mouse.x, mouse.y))
                onReleased: mouse => look.view.releaseLink(body.linkAt(mouse.x, mouse.y))
                onCanceled: look.view.releaseLink("")
                onPositionChanged: mouse => look.view.hoverLink(body.linkAt(mouse.x, mouse.y))
                onExited: look.view.hoverLink("")
            }
        }
    }
    RedButton {
        id: remove
        x: look.margin
        y: look.height - height - 0.04 * Stage.h
        label: "DELETE"
        onTriggered: look.view.onClickDelete()
    }
    GreenButton { x: look.width - width - look.margin; y: remove.y; label: "OK"; onTriggered: look.view.onClickClose() }
}
