#pragma once

#include <QFont>

/// The room a label's text takes, laid out as a Qt Quick `Text` lays out plain text, for looks that must know before
/// it is drawn whether it stands whole in its box. Looks reach it through `Stage`.
namespace TextRoom {

/// Whether the text in this font at this size is too long for one line of a box of this width and height, which is
/// tall enough for two such lines.
[[nodiscard]] bool takesSecondLine(const QFont& font, int pixelSize, const QString& text, double width, double height);
/// Whether the text in this font at this size fits a box of this width and height on at most `lines` lines, broken
/// only between words.
[[nodiscard]] bool fits(const QFont& font, int pixelSize, const QString& text, double width, double height, int lines);
/// The width of the text's longest line in this font at this size, unbroken.
[[nodiscard]] double width(const QFont& font, int pixelSize, const QString& text);
/// The height of one line in this font at this size.
[[nodiscard]] double lineHeight(const QFont& font, int pixelSize);

} // namespace TextRoom
