#include "ui/text/TextRoom.h"

#include <QTextLayout>

#include <algorithm>

namespace {

/// The font in its own size, which its label has laid out already, and the factor from there to the size asked for.
/// Glyphs placed by their design metrics scale with the font, and a size of its own would cost the font memory.
std::pair<QFont, double> ownSize(QFont font, int pixelSize) {
    const int asked = std::max(1, pixelSize);
    if (font.pixelSize() > 0)
        return {font, static_cast<double>(asked) / font.pixelSize()};
    font.setPixelSize(asked);
    return {font, 1};
}

/// As a `Text` lays out plain text: a line break starts a new line, and glyphs are placed by their design metrics.
void prepare(QTextLayout& layout, QTextOption::WrapMode wrap) {
    layout.setText(layout.text().replace(u'\n', QChar::LineSeparator));
    QTextOption option;
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
}

/// The text broken into lines of this width, in the font's own size.
TextRoom::Lines wrappedInOwnSize(const QFont& own, const QString& text, double width) {
    QTextLayout layout(text, own);
    prepare(layout, QTextOption::WordWrap);
    TextRoom::Lines lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.widest = std::max(lines.widest, line.naturalTextWidth());
        lines.height += line.height();
        ++lines.count;
    }
    layout.endLayout();
    return lines;
}

} // namespace

bool TextRoom::fits(const QFont& font, int pixelSize, const QString& text, double width, double height, int lines) {
    const auto [own, scale] = ownSize(font, pixelSize);
    width /= scale;
    const Lines laid = wrappedInOwnSize(own, text, width);
    return laid.count <= lines && laid.widest <= width && laid.height <= height / scale;
}

TextRoom::Lines TextRoom::wrapped(const QFont& font, int pixelSize, const QString& text, double width) {
    const auto [own, scale] = ownSize(font, pixelSize);
    Lines lines = wrappedInOwnSize(own, text, width / scale);
    lines.widest *= scale;
    lines.height *= scale;
    return lines;
}

namespace {

/// The text unbroken in the font's own size: the width of its longest line, and the height of a line.
std::pair<double, double> unbroken(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    prepare(layout, QTextOption::NoWrap);
    constexpr double UNBOUNDED = 1e6;
    double widest = 0;
    double lineHeight = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(UNBOUNDED);
        widest = std::max(widest, line.naturalTextWidth());
        lineHeight = std::max(lineHeight, line.height());
    }
    layout.endLayout();
    return {widest, lineHeight};
}

} // namespace

double TextRoom::lineHeight(QFont font, int pixelSize) {
    font.setPixelSize(std::max(1, pixelSize));
    return unbroken(font, {}).second;
}

double TextRoom::width(const QFont& font, int pixelSize, const QString& text) {
    const auto [own, scale] = ownSize(font, pixelSize);
    return unbroken(own, text).first * scale;
}

bool TextRoom::takesSecondLine(const QFont& font, int pixelSize, const QString& text, double width, double height) {
    const auto [own, scale] = ownSize(font, pixelSize);
    const auto [widest, lineHeight] = unbroken(own, text);
    return 2 * lineHeight * scale <= height && widest * scale > width;
}
