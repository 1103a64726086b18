#pragma once

#include <QSize>

/// How a screen maps to the stage: its size in points and the art set that suits it.
struct StageMetrics {
    bool isPhone = true;
    QSize points;
    int scaleFactor = 1; ///< 1, 2 or 4

    [[nodiscard]] static StageMetrics forScreen(QSize pixels, double dpi);
};
