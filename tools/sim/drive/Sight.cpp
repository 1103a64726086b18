#include "sim/drive/Sight.h"

#include "ui/Root.h"
#include "ui/art/Art.h"
#include "ui/popups/PopupManager.h"

#include <QFontInfo>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineF>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace sim {
namespace {

QString textOf(const QQuickItem* item) {
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit"))
        return {};
    QString text = item->property("text").toString();
    if (item->property("markup").isValid())
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // Marks that only set the direction of a run or allow a break are not seen, and a space that does not break
    // reads as any other.
    static const QRegularExpression unseenMarks(R"([\x{200B}\x{200E}\x{200F}\x{202A}-\x{202E}\x{2066}-\x{2069}])");
    return text.remove(unseenMarks).replace(QChar::Nbsp, u' ');
}

/// A list keeps rows for reuse where they last stood, and they still claim to be visible.
bool isSpareRow(QQuickItem* item) {
    QQuickItem* list = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    if (!list || !list->inherits("QQuickItemView") || !item->property("index").isValid())
        return false;
    QQuickItem* live = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, live),
                              Q_ARG(int, item->property("index").toInt()));
    return live != item;
}

bool isNamed(const QQuickItem* item, const QString& name) {
    const auto* art = qobject_cast<const Art*>(item);
    return item->objectName() == name || (art && art->name() == name);
}

} // namespace

Sight::Sight() {
    Root& root = Root::Instance();
    QQuickItem* popup = root.popupLayer().topmost();
    collect(popup ? popup : &root, root.mapRectToScene(root.boundingRect()));
}

void Sight::collect(QQuickItem* item, QRectF view) {
    if (!item->isVisible() || item->opacity() <= 0 || item->scale() == 0 || isSpareRow(item))
        return;
    // Lists and rows lay themselves out only when a frame is drawn, and the driver draws few.
    item->ensurePolished();

    const QRectF box = item->mapRectToScene(item->boundingRect());
    const bool inView = box.isEmpty() ? view.contains(box.topLeft()) : view.intersects(box);
    const QRectF area = box.isEmpty() ? box : box & view;
    // A text's bounding rect is that of its glyphs, and its clip that of its box. The clip cuts its own drawing too.
    if (item->clip())
        view &= item->mapRectToScene(item->clipRect());
    if (inView)
        _things.append({item, area, textOf(item), view});

    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        collect(child, view);
}

QStringList Sight::texts() const {
    QStringList texts;
    for (const Thing& thing : _things) {
        if (!thing.text.isEmpty())
            texts << thing.text;
    }
    return texts;
}

QFont Sight::fittedFont(const QQuickItem* item) {
    QFont font = item->property("font").value<QFont>();
    // Qt keeps a text's fitted size to itself, and tells it only through this object.
    font.setPixelSize(item->inherits("QQuickText")
                          ? item->property("fontInfo").value<QJSValue>().property("pixelSize").toInt()
                          : QFontInfo(font).pixelSize());
    return font;
}

double Sight::drawnPixelSize(const QQuickItem* item) {
    const double scale = QLineF(item->mapToScene({0, 0}), item->mapToScene({0, 1})).length();
    constexpr double TENTHS = 10;
    return std::round(fittedFont(item).pixelSize() * scale * TENTHS) / TENTHS;
}

QList<std::pair<double, QString>> Sight::sizedTexts() const {
    QList<std::pair<double, QString>> texts;
    for (const Thing& thing : _things) {
        if (!thing.text.isEmpty())
            texts.emplace_back(drawnPixelSize(thing.item), thing.text);
    }
    return texts;
}

const Sight::Thing* Sight::find(const QString& target) const {
    const auto topmost = [this](auto matches) -> const Thing* {
        const auto found = std::find_if(_things.rbegin(), _things.rend(), matches);
        return found == _things.rend() ? nullptr : &*found;
    };
    if (target.startsWith(u'#'))
        return topmost([name = target.mid(1)](const Thing& thing) { return isNamed(thing.item, name); });
    const Thing* whole = topmost([&](const Thing& thing) { return thing.text == target; });
    return whole ? whole : topmost([&](const Thing& thing) { return thing.text.contains(target); });
}

std::optional<QPoint> Sight::locate(const QString& target) const {
    if (target.startsWith(u'@'))
        return pointAt(target.mid(1));
    const Thing* thing = find(target);
    return thing ? std::optional(thing->area.center().toPoint()) : std::nullopt;
}

QString Sight::quoted(const QString& text) {
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(list.sliced(1).chopped(1));
}

std::optional<QPoint> Sight::pointAt(const QString& fractions) {
    const Fields xy(fractions, u',');
    if (!(std::abs(xy.number(0)) <= 2 && std::abs(xy.number(1)) <= 2))
        return std::nullopt;
    const Root& root = Root::Instance();
    return root.mapToScene({xy.number(0) * root.width(), xy.number(1) * root.height()}).toPoint();
}

} // namespace sim
