#include "sim/drive/Overlaps.h"

#include "core/Convert.h"
#include "core/Money.h"
#include "platform/StageMetrics.h"
#include "sim/drive/Sight.h"
#include "sim/drive/TextLines.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

namespace sim {
namespace {

/// Less than this, in pixels of the window, is rounding and antialiasing, not a fault.
constexpr double TOLERANCE = 0.5;

/// A text as the player sees it, line by line, in window pixels.
struct Drawn {
    const Sight::Thing* thing;
    QList<TextLine> lines; ///< what the clips around the text leave of it; lines that they hide whole are left out
};

QList<Drawn> drawnTexts(const Sight& sight) {
    QList<Drawn> texts;
    for (const Sight::Thing& thing : sight.things()) {
        if (thing.text.trimmed().isEmpty() || thing.item->property("color").value<QColor>().alpha() == 0)
            continue;
        Drawn drawn{&thing, {}};
        for (const auto& [ink, laid] : linesOf(thing.item)) {
            const QRectF seen = thing.item->mapRectToScene(ink) & thing.view;
            const QRectF placed = thing.item->mapRectToScene(laid) & thing.view;
            if (!seen.isEmpty())
                drawn.lines.append({seen, placed.isEmpty() ? seen : placed});
        }
        if (!drawn.lines.isEmpty())
            texts << drawn;
    }
    return texts;
}

/// What the player sees of a text: the pixels that change when it is hidden. Whatever covers it, a panel or a heading
/// of opaque art, hides it as it hides it from the player. The window is drawn only for texts that may be at fault.
class Pixels {
public:
    explicit Pixels(QQuickWindow& window) : _window(window) {}

    /// Whether any of the item's ink shows in this part of the window.
    bool shows(QQuickItem* item, const QRectF& part) {
        if (_scene.isNull())
            _scene = _window.grabWindow();
        const QImage& without = sceneWithout(item);
        const double ratio = _scene.devicePixelRatio();
        // The pixels whose middle lies in the part.
        const auto first = [ratio](double edge) { return static_cast<int>(std::ceil(edge * ratio - 0.5)); };
        const int left = std::max(0, first(part.left()));
        const int top = std::max(0, first(part.top()));
        const int right = std::min(_scene.width(), first(part.right()));
        const int bottom = std::min(_scene.height(), first(part.bottom()));
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (_scene.pixel(x, y) != without.pixel(x, y))
                    return true;
            }
        }
        return false;
    }

private:
    const QImage& sceneWithout(QQuickItem* item) {
        if (const auto found = _without.find(item); found != _without.end())
            return *found;
        const double opacity = item->opacity();
        item->setOpacity(0);
        const QImage without = _window.grabWindow();
        item->setOpacity(opacity);
        return *_without.insert(item, without);
    }

    QQuickWindow& _window;
    QImage _scene;
    QHash<QQuickItem*, QImage> _without;
};

QRectF united(const QList<TextLine>& lines) {
    QRectF all;
    for (const TextLine& line : lines)
        all |= line.ink;
    return all;
}

QString placed(const QRectF& rect) {
    const QRect whole = rect.toAlignedRect();
    return QString("%1,%2 %3x%4").arg(whole.x()).arg(whole.y()).arg(whole.width()).arg(whole.height());
}

/// The text, where it is drawn, and the look that declares it.
QString described(const Drawn& text) {
    const QQmlContext* context = qmlContext(text.thing->item);
    const QString look = context ? context->baseUrl().fileName() : QString();
    return Sight::quoted(text.thing->text) + " (" + placed(united(text.lines)) + (look.isEmpty() ? "" : ", " + look) +
           u')';
}

bool overlap(Pixels& pixels, const Drawn& one, const Drawn& other) {
    for (const TextLine& a : one.lines) {
        for (const TextLine& b : other.lines) {
            const QRectF both = a.ink & b.ink;
            if (both.width() > TOLERANCE && both.height() > TOLERANCE && pixels.shows(one.thing->item, both) &&
                pixels.shows(other.thing->item, both))
                return true;
        }
    }
    return false;
}

/// The item's own box, in window pixels, grown by any padding that it makes negative: a label that does so means to
/// draw into the room beside it.
QRectF ownBox(const QQuickItem* item) {
    const auto beyond = [item](const char* side) { return std::min(0.0, item->property(side).toDouble()); };
    return item->mapRectToScene(
        QRectF(0, 0, item->width(), item->height())
            .adjusted(beyond("leftPadding"), beyond("topPadding"), -beyond("rightPadding"), -beyond("bottomPadding")));
}

/// Across, a line reaches as far as Qt places its glyphs, for the ink of a fitted text's last glyph may stand out by a
/// fraction of a pixel; down, as far as its ink, for a box is often less tall than the font's whole height.
bool pastItsBox(Pixels& pixels, const Drawn& text) {
    const QRectF box = ownBox(text.thing->item).adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE);
    for (const auto& [ink, laid] : text.lines) {
        const QRectF drawn(QPointF(laid.left(), ink.top()), QPointF(laid.right(), ink.bottom()));
        const QRectF excess[] = {
            QRectF(QPointF(drawn.left(), drawn.top()), QPointF(box.left(), drawn.bottom())),
            QRectF(QPointF(box.right(), drawn.top()), QPointF(drawn.right(), drawn.bottom())),
            QRectF(QPointF(drawn.left(), drawn.top()), QPointF(drawn.right(), box.top())),
            QRectF(QPointF(drawn.left(), box.bottom()), QPointF(drawn.right(), drawn.bottom())),
        };
        for (const QRectF& part : excess) {
            if (part.width() > 0 && part.height() > 0 && pixels.shows(text.thing->item, part))
                return true;
        }
    }
    return false;
}

/// Whether the text shows anywhere that its ink reaches: a pixel that its glyphs only graze counts too, for a text
/// drawn very small may leave no pixel whose middle lies inside its ink.
bool showsAtAll(Pixels& pixels, const Drawn& text) {
    return std::ranges::any_of(text.lines, [&](const TextLine& line) {
        return pixels.shows(text.thing->item, line.ink.adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE));
    });
}

} // namespace

QStringList illegibleTexts(const Sight& sight, QQuickWindow& window) {
    const QList<Drawn> texts = drawnTexts(sight);
    Pixels pixels(window);
    QStringList faults;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Drawn& text = texts[i];
        QQuickItem* item = text.thing->item;
        if (item->property("truncated").toBool() && Money::holdsAmount(text.thing->text))
            faults << "amount cut: " + described(text);
        if (const double size = Sight::drawnPixelSize(item);
            size < StageMetrics::LEGIBLE_PIXELS && Money::holdsAmount(text.thing->text) && showsAtAll(pixels, text))
            faults << "too small: " + described(text) + " at " + Convert::toText(size) + " px";
        if (pastItsBox(pixels, text))
            faults << "past its box: " + described(text) + " beyond " + placed(ownBox(item));
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            if (overlap(pixels, text, texts[j]))
                faults << "overlap: " + described(text) + " and " + described(texts[j]);
        }
    }
    return faults;
}

} // namespace sim
