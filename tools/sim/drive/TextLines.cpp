#include "sim/drive/TextLines.h"

#include "sim/drive/Sight.h"

#include <QGlyphRun>
#include <QQuickItem>
#include <QTextDocument>
#include <QTextLayout>

namespace sim {
namespace {

/// The width of a line that is not wrapped.
constexpr double UNBOUNDED = 1e6;

double number(const QQuickItem* item, const char* name) {
    return item->property(name).toDouble();
}

/// Where content of this length starts in room of that length, as an alignment flag puts it.
double aligned(double content, double room, int alignment, int middle, int end) {
    if ((alignment & middle) != 0)
        return (room - content) / 2;
    return (alignment & end) != 0 ? room - content : 0;
}

/// The item's box less its padding, in its own coordinates: where Qt aligns its text.
QRectF room(const QQuickItem* item) {
    return QRectF(0, 0, item->width(), item->height())
        .adjusted(number(item, "leftPadding"), number(item, "topPadding"), -number(item, "rightPadding"),
                  -number(item, "bottomPadding"));
}

/// Where a block of laid-out content of this size stands in the item, by the item's alignment.
QPointF blockOrigin(const QQuickItem* item, QSizeF content) {
    const QRectF inner = room(item);
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    return inner.topLeft() +
           QPointF(aligned(content.width(), inner.width(), horizontal, Qt::AlignHCenter, Qt::AlignRight),
                   aligned(content.height(), inner.height(), vertical, Qt::AlignVCenter, Qt::AlignBottom));
}

/// A glyph run's own bounding rect spans the font's whole height, so the ink is taken glyph by glyph.
QRectF inkOf(const QTextLine& line) {
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            ink |= run.rawFont().boundingRect(glyphs[i]).translated(positions[i]);
    }
    return ink;
}

QTextOption plainOption(QTextOption::WrapMode wrap) {
    QTextOption option;
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);
    return option;
}

/// A plain `Text` laid out again as Qt lays it out, line by line, so that a short line of a centred text counts only
/// where its glyphs are.
QList<TextLine> plainTextLines(const QQuickItem* item) {
    QString text = item->property("text").toString();
    QTextLayout layout(text.replace(u'\n', QChar::LineSeparator), Sight::fittedFont(item));
    const auto wrap = static_cast<QTextOption::WrapMode>(item->property("wrapMode").toInt());
    layout.setTextOption(plainOption(wrap));

    const QRectF inner = room(item);
    const int mostLines = item->property("maximumLineCount").toInt();
    const bool fixedHeight = item->property("lineHeightMode").toInt() == 1;
    const double lineHeight = number(item, "lineHeight");

    QList<TextLine> lines;
    double width = 0;
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < mostLines; line = layout.createLine()) {
        line.setLineWidth(wrap == QTextOption::NoWrap ? UNBOUNDED : inner.width());
        line.setPosition({0, height});
        const double advance = fixedHeight ? lineHeight : line.height() * lineHeight;
        lines.append({inkOf(line), QRectF(0, height, line.naturalTextWidth(), advance)});
        width = std::max(width, line.naturalTextWidth());
        height += advance;
    }
    layout.endLayout();

    // Each line stands in the block by the same alignment as the block in the item.
    const QPointF origin = blockOrigin(item, {width, height});
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const bool elided = item->property("truncated").toBool() && item->property("elide").toInt() != Qt::ElideNone;
    QList<TextLine> drawn;
    for (auto [ink, laid] : std::as_const(lines)) {
        const QPointF shift =
            origin + QPointF(aligned(laid.width(), width, horizontal, Qt::AlignHCenter, Qt::AlignRight), 0);
        ink.translate(shift);
        laid.translate(shift);
        // An elided line ends where its room does, and the lines after it are not drawn.
        if (elided) {
            ink &= inner;
            laid &= inner;
        }
        if (!ink.isEmpty())
            drawn.append({ink, laid});
    }
    return drawn;
}

QRectF positionRect(QQuickItem* item, int position) {
    QRectF rect;
    QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
    return rect;
}

/// An input scrolls its line to keep the cursor in view, so the line is where its first and last positions are.
QList<TextLine> inputLine(QQuickItem* item) {
    const QString text = item->property("displayText").toString();
    QTextLayout layout(text, Sight::fittedFont(item));
    layout.setTextOption(plainOption(QTextOption::NoWrap));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(UNBOUNDED);
    line.setPosition({0, 0});
    const QRectF ink = inkOf(line);
    layout.endLayout();

    const QRectF first = positionRect(item, 0);
    const QRectF last = positionRect(item, static_cast<int>(text.size()));
    const double start = std::min(first.x(), last.x());
    return {
        {ink.translated(start, first.y()), QRectF(start, first.y(), std::abs(last.x() - first.x()), first.height())}};
}

/// Markup and edited paragraphs count as the block that Qt reports for them.
QList<TextLine> contentBlock(const QQuickItem* item) {
    const QSizeF content(number(item, "contentWidth"), number(item, "contentHeight"));
    const QRectF block(blockOrigin(item, content), content);
    return {{block, block}};
}

/// Qt draws a text of the automatic format as plain text unless it looks like markup.
bool isPlain(const QQuickItem* item) {
    const int format = item->property("textFormat").toInt();
    return format == Qt::PlainText ||
           (format == Qt::AutoText && !Qt::mightBeRichText(item->property("text").toString()));
}

} // namespace

QList<TextLine> linesOf(QQuickItem* item) {
    if (item->inherits("QQuickTextInput"))
        return inputLine(item);
    if (item->inherits("QQuickText") && isPlain(item))
        return plainTextLines(item);
    return contentBlock(item);
}

} // namespace sim
