import QtQuick
import Velmar.Ui

// Every label of the client. Always plain text. Given a width or height, it shrinks to fit that box, but never below
// the stage's smallest legible size: a box that would need less must give its label a second line or more room.
Text {
    property real size: 12
    property bool bold: false
    property string fontName: "Gotham"
    property bool wraps: false
    // The size it shrinks to at the least. A label that sets its own floor keeps to this one too, unless it would
    // rather be drawn small than cut.
    readonly property int legible: Math.max(6, Stage.smallestText)

    textFormat: Text.PlainText
    color: "white"
    font.family: Theme.family(fontName)
    font.pixelSize: Math.max(Theme.pixels(fontName, size), Stage.smallestText)
    // By name: Sora's files do not declare their weights properly.
    font.styleName: bold ? "Bold" : "Regular"
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: legible
    elide: Text.ElideRight
}
