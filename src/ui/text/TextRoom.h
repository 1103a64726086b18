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

/// A text broken between words into lines of a width: its widest line, which is wider only where a word is, and the
/// height and number of its lines.
struct Lines {
    double widest = 0;
    double height = 0;
    int count = 0;
};
/// The text in this font at this size broken between words into lines of this width.
[[nodiscard]] Lines wrapped(const QFont& font, int pixelSize, const QString& text, double width);
/// The height of a line in this font at this size. It is laid out in that size: a font's ascent and descent are whole
/// pixels at each size, so they do not scale with it.
[[nodiscard]] double lineHeight(QFont font, int pixelSize);
/// The width of the text's longest line in this font at this size, unbroken.
[[nodiscard]] double width(const QFont& font, int pixelSize, const QString& text);

} // namespace TextRoom
