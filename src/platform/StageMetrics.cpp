/*
 * Derives the stage's size from a screen's pixels and density. The longer side in inches tells
 * phone from tablet; the shorter side then sets the points and the art scale, so turning the
 * screen changes neither.
 */
#include "platform/StageMetrics.h"

#include "core/Convert.h"
#include "core/Log.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double TABLET_MINIMUM_INCHES = 5.5;
constexpr int PHONE_POINTS = 320;
constexpr int TABLET_POINTS = 384;
constexpr int DENSE_TABLET_PIXELS = 1536;
} // namespace

StageMetrics StageMetrics::forScreen(QSize pixels, double dpi) {
    const QSizeF inches = QSizeF(pixels) / dpi;
    debugLog("Screen inches: " + Convert::toText(inches.width()) + " | " + Convert::toText(inches.height()));

    const bool isPhone = std::max(inches.width(), inches.height()) < TABLET_MINIMUM_INCHES;
    const int shortSide = std::min(pixels.width(), pixels.height());
    // A phone of 1136 by 640 pixels gets 640 / 320 = 2 pixels per point, hence 568 by 320 points.
    const double pixelsPerPoint = static_cast<double>(shortSide) / (isPhone ? PHONE_POINTS : TABLET_POINTS);
    const auto inPoints = [&](int side) { return Convert::toInt(Convert::roundHalfUp(side / pixelsPerPoint)); };

    const int phoneScale = shortSide <= PHONE_POINTS ? 1 : 2;
    const int tabletScale = shortSide < DENSE_TABLET_PIXELS ? 2 : 4;
    return {.isPhone = isPhone,
            .points = {inPoints(pixels.width()), inPoints(pixels.height())},
            .scaleFactor = isPhone ? phoneScale : tabletScale,
            .pixelsPerPoint = pixelsPerPoint};
}

int StageMetrics::smallestLegibleSize() const {
    // Rounded up, as rounding down would go below the limit: 9 / 2 gives 5 points.
    return static_cast<int>(std::ceil(LEGIBLE_PIXELS / pixelsPerPoint));
}
