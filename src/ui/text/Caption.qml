import QtQuick
import Velmar.Ui

// Every label of the client. Always plain text. Given a width or height, it shrinks to fit that box.
Text {
    property real size: 12
    property bool bold: false
    property string fontName: "Gotham"
    property bool wraps: false

    textFormat: Text.PlainText
    color: "white"
    font.family: Theme.family(fontName)
    font.pixelSize: Theme.pixels(fontName, size)
    // By name: Sora's files do not declare their weights properly.
    font.styleName: bold ? "Bold" : "Regular"
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: 6
    elide: Text.ElideRight
}
