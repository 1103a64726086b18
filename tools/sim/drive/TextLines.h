#pragma once

#include <QList>
#include <QRectF>

class QQuickItem;

namespace sim {

/// One line of a text, as Qt draws it, in the coordinates of its item.
struct TextLine {
    QRectF ink;  ///< where its glyphs leave ink
    QRectF laid; ///< from the start of its first glyph to the end of its last, as Qt places them, and its height
};

/// The lines of a `Text`, a `TextInput` or a `TextEdit`, laid out again as Qt lays them out at the size it has fitted
/// the font to. Plain text is laid out line by line, so that a short line of a centred text counts only where its
/// glyphs are; markup and edited paragraphs count as one block, the size that Qt reports for them.
[[nodiscard]] QList<TextLine> linesOf(QQuickItem* item);

} // namespace sim
