#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <optional>

class QQuickItem;

namespace sim {

/// What a player can see on the stage at this moment. Whatever lies under a popup does not count.
class Sight {
public:
    struct Thing {
        QQuickItem* item;
        QRectF area; ///< the part of it that is in view, in window pixels
        QString text;
        QRectF view; ///< where it may draw, once the clips of its own and of those around it have cut it
    };

    Sight();

    /// Bottom to top, as they are drawn.
    [[nodiscard]] const QList<Thing>& things() const { return _things; }
    [[nodiscard]] QStringList texts() const;
    /// The texts again, each after the pixel size it is drawn at on the device's screen, once it has been fitted.
    [[nodiscard]] QList<std::pair<double, QString>> sizedTexts() const;
    /// A target is a text (a whole one first, else one that contains it), or "#" and an object name or texture name.
    /// Of several, the topmost.
    [[nodiscard]] const Thing* find(const QString& target) const;
    /// The middle of the target, which may also be "@X,Y" in fractions of the stage.
    [[nodiscard]] std::optional<QPoint> locate(const QString& target) const;

    /// The font that a text or an input is drawn with, at the size it has shrunk to in its box.
    [[nodiscard]] static QFont fittedFont(const QQuickItem* item);
    /// The size of a text's font once it has shrunk to fit its box, in pixels of the window, to a tenth.
    [[nodiscard]] static double drawnPixelSize(const QQuickItem* item);
    /// A text as the driver prints it, in the quotes of a JSON string.
    [[nodiscard]] static QString quoted(const QString& text);
    /// "X,Y" in fractions of the stage, as a point of the window.
    [[nodiscard]] static std::optional<QPoint> pointAt(const QString& fractions);

private:
    void collect(QQuickItem* item, QRectF view);

    QList<Thing> _things;
};

} // namespace sim
