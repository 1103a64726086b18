#pragma once

#include "core/Tween.h"

#include <QQuickItem>

class Art;

/// The spinner, centred on its position. It turns only while it can be seen.
class LoadingSprite : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LoadingSprite(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void showNextFrame();

    const QStringList _frames;
    qsizetype _frame = 0;
    Art* _art;
    Tween _next;
};
