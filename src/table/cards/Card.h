#pragma once

#include "ui/art/Art.h"

/// A playing card with two sides, centred on its parent's origin. A code that names no card has two backs.
class Card : public Art {
    Q_OBJECT

public:
    static inline const QString BACK = "BACK";

    [[nodiscard]] static bool isFace(const QString& code);

    Card(const QString& code, QObject* owner);

    /// Shows it at this size, turned about its vertical axis: 0 is face up, pi face down.
    void present(QSizeF size, double turn);

private:
    const QString _front;
};
