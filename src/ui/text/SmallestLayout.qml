import QtQuick
import Velmar.Ui

// A label's text laid out, unseen, at the smallest size the label may shrink to, or an amount's at the legible size
// below which it shrinks only as a last resort: the room that label needs at least. Its content width and height tell a
// box whether it must grow, or give its label a second line.
Caption {
    required property Caption label
    property bool wrapped: false

    visible: false
    width: wrapped ? label.width : undefined
    text: label.text
    fontName: label.fontName
    bold: label.bold
    wraps: wrapped
    wrapMode: Text.WordWrap
    fontSizeMode: Text.FixedSize
    font.pixelSize: label.amount ? label.legible : label.minimumPixelSize
    elide: Text.ElideNone
}
