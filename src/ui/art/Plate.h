#pragma once

#include "ui/art/Art.h"

/// A flat box with round corners and perhaps a border. Unlike a rounded Rectangle it is smooth in every renderer,
/// and it is drawn in one batch with the art around it.
class Plate : public Art {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY styleChanged)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY styleChanged)
    Q_PROPERTY(double borderWidth MEMBER _borderWidth NOTIFY styleChanged)
    Q_PROPERTY(double cornerRadius MEMBER _cornerRadius NOTIFY styleChanged)

public:
    explicit Plate(QQuickItem* parent = nullptr);

signals:
    void styleChanged();

protected:
    void componentComplete() override;

private:
    void paintSkin();

    QColor _color = Qt::white;
    QColor _borderColor = Qt::transparent;
    double _borderWidth = 0;
    double _cornerRadius = 4;
};
