#pragma once

#include "core/Markup.h"
#include "core/Money.h"
#include "services/Kernel.h"
#include "ui/text/TextRoom.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What looks know of the stage: its width and height in points, the kind of device, its smallest legible text, and the
/// room that a text takes on it.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double w READ w CONSTANT)
    Q_PROPERTY(double h READ h CONSTANT)
    Q_PROPERTY(bool isPhone READ isPhone CONSTANT)
    Q_PROPERTY(int smallestText READ smallestText CONSTANT)

public:
    [[nodiscard]] double w() const { return Kernel::metrics().points.width(); }
    [[nodiscard]] double h() const { return Kernel::metrics().points.height(); }
    [[nodiscard]] bool isPhone() const { return Kernel::metrics().isPhone; }
    /// In points: no label is drawn smaller, nor shrinks below it.
    [[nodiscard]] int smallestText() const { return Kernel::metrics().smallestLegibleSize(); }

    Q_INVOKABLE bool holdsAmount(const QString& text) const { return Money::holdsAmount(text); }
    Q_INVOKABLE QString safeMarkup(const QString& markup) const { return Markup::sanitize(markup); }

    /// Whether the text in this font at this size fits a box on at most `lines` lines, broken only between words.
    Q_INVOKABLE bool textFits(const QFont& font, int pixelSize, const QString& text, double width, double height,
                              int lines) const {
        return TextRoom::fits(font, pixelSize, text, width, height, lines);
    }
    /// Whether the text in this font at this size is too long for one line of the box, which has the height of two.
    Q_INVOKABLE bool takesSecondLine(const QFont& font, int pixelSize, const QString& text, double width,
                                     double height) const {
        return TextRoom::takesSecondLine(font, pixelSize, text, width, height);
    }
    /// The width of the text unbroken in this font at this size.
    Q_INVOKABLE double textWidth(const QFont& font, int pixelSize, const QString& text) const {
        return TextRoom::width(font, pixelSize, text);
    }
    /// The width of the widest of these texts unbroken in this font at this size: what one line must hold for each
    /// label of a row or grid that keeps one layout for all.
    Q_INVOKABLE double widestTextWidth(const QFont& font, int pixelSize, const QStringList& texts) const {
        return TextRoom::width(font, pixelSize, texts.join(u'\n'));
    }
    /// The height of one line in this font at this size.
    Q_INVOKABLE double lineHeight(const QFont& font, int pixelSize) const {
        return TextRoom::lineHeight(font, pixelSize);
    }
};
