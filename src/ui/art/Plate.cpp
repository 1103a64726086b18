/*
 * Paints a small rounded box and shows it as a scale-9 skin, so one picture serves plates of
 * different sizes. Style changes lead to paintSkin(), which waits until the component is complete.
 * Plates of equal style and scale share the skin through the pixmap cache, so the key must name
 * whatever alters its pixels.
 */
#include "ui/art/Plate.h"

#include "core/Convert.h"
#include "ui/Root.h"

#include <QPainter>
#include <QPixmapCache>

Plate::Plate(QQuickItem* parent) : Art(parent) {
    connect(this, &Plate::styleChanged, this, &Plate::paintSkin);
}

void Plate::componentComplete() {
    Art::componentComplete();
    paintSkin();
}

void Plate::paintSkin() {
    if (!isComponentComplete())
        return;
    const int scale = Root::scaleFactor();
    const int inset = Convert::toInt(std::ceil(std::max({_cornerRadius, _borderWidth, 1.0})));
    const QString key = QString::asprintf("plate %x %x %g %g %d", _color.rgba(), _borderColor.rgba(), _borderWidth,
                                          _cornerRadius, scale);
    QPixmap skin;
    if (!QPixmapCache::find(key, &skin)) {
        const int side = 2 * inset + 2;
        skin = QPixmap(side * scale, side * scale);
        skin.fill(Qt::transparent);
        QPainter painter(&skin);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setBrush(_color);
        painter.setPen(_borderWidth > 0 ? QPen(_borderColor, _borderWidth) : Qt::NoPen);
        // The pen straddles its path: with a border of 2 and a corner radius of 4, a path 1 point
        // in with radius 3 has its outer edge on the box and curves at 4.
        const double edge = _borderWidth / 2;
        const double radius = _cornerRadius - edge;
        painter.drawRoundedRect(QRectF(edge, edge, side - 2 * edge, side - 2 * edge), radius, radius);
        painter.end();
        QPixmapCache::insert(key, skin);
    }
    setInsets(inset);
    setPicture(key, skin.toImage());
}
