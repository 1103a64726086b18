#pragma once

#include "core/Markup.h"
#include "services/Kernel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What looks know of the stage: its width and height in points, the kind of device and its smallest legible text.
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

    Q_INVOKABLE QString safeMarkup(const QString& markup) const { return Markup::sanitize(markup); }
};
