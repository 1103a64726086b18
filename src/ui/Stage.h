#pragma once

#include "core/Markup.h"
#include "services/Kernel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What looks know of the stage: its width and height in points, and the kind of device.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double w READ w CONSTANT)
    Q_PROPERTY(double h READ h CONSTANT)
    Q_PROPERTY(bool isPhone READ isPhone CONSTANT)

public:
    [[nodiscard]] double w() const { return Kernel::metrics().points.width(); }
    [[nodiscard]] double h() const { return Kernel::metrics().points.height(); }
    [[nodiscard]] bool isPhone() const { return Kernel::metrics().isPhone; }

    Q_INVOKABLE QString safeMarkup(const QString& markup) const { return Markup::sanitize(markup); }
};
