import QtQuick
import Velmar.Ui

// Wrapped text with colour, bold, underline, line breaks and links. Escape outside text before it goes into `markup`.
Text {
    property string markup
    property real size: 12
    property string fontName: "OpenSansFont"

    text: Stage.safeMarkup(markup)
    textFormat: Text.StyledText
    color: "white"
    linkColor: Theme.gold
    font.family: Theme.family(fontName)
    font.pixelSize: Theme.pixels(fontName, size)
    font.hintingPreference: Font.PreferNoHinting
    wrapMode: Text.Wrap
}
