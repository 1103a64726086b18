#pragma once

#include <QSize>

/// How a screen maps to the stage: its size in points and the art set that suits it.
struct StageMetrics {
    bool isPhone = true;
    QSize points;
    int scaleFactor = 1; ///< 1, 2 or 4
    double pixelsPerPoint = 1;

    /// Text drawn smaller than this many pixels on the screen is hard to read.
    static constexpr int LEGIBLE_PIXELS = 9;
    /// The smallest text size in points that is still legible here.
    [[nodiscard]] int smallestLegibleSize() const;

    [[nodiscard]] static StageMetrics forScreen(QSize pixels, double dpi);
};
