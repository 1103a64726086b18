#pragma once

#include "core/Tween.h"

#include <QPointF>

/// Makes a tween carry its item to a point.
inline Tween glide(Tween tween, QPointF point, Ease ease = Ease::InOut) {
    return tween.to("x", point.x()).to("y", point.y()).ease(ease);
}
