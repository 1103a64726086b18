import QtQuick
import Velmar.Ui

// Every label of the client. Always plain text. Given a width or height, it shrinks to fit that box, but never below
// the stage's smallest legible size: a box that would need less must give its label a second line or more room.
Text {
    property real size: 12
    property bool bold: false
    property string fontName: "Gotham"
    property bool wraps: false
    // An amount, whose unit the server may make long, is never cut, nor broken inside a word. Where one line cannot
    // hold it at the legible size and its box is tall enough for two, it takes a second line; only where neither
    // holds it does it shrink further, as far as it must. Any label whose text shows one follows that rule.
    readonly property bool amount: Stage.holdsAmount(text)
    // The size it shrinks to at the least. A label that sets its own floor keeps to this one too, unless it would
    // rather be drawn small than cut.
    readonly property int legible: Math.max(6, Stage.smallestText)

    // Whether an amount that does not wrap of itself takes a second line: its box has the height of two lines at the
    // legible size, and one line there is too long for it.
    function takesSecondLine(): bool {
        return Stage.takesSecondLine(font, legible, text, width - leftPadding - rightPadding,
                                     height - topPadding - bottomPadding)
    }

    textFormat: Text.PlainText
    color: "white"
    font.family: Theme.family(fontName)
    font.pixelSize: Math.max(Theme.pixels(fontName, size), Stage.smallestText)
    // By name: Sora's files do not declare their weights properly.
    font.styleName: bold ? "Bold" : "Regular"
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: !amount ? (wraps ? Text.Wrap : Text.NoWrap) : wraps || takesSecondLine() ? Text.WordWrap : Text.NoWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: amount ? 1 : legible
    // A text that fits its font to its box counts an elided line as fitting, so an amount has no elision.
    elide: amount ? Text.ElideNone : Text.ElideRight
}
