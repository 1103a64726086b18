#pragma once

#include <QStringList>

class QQuickWindow;

namespace sim {

class Sight;

/// Texts in sight that a player cannot read whole, one line each, bottom to top: two drawn over each other, one drawn
/// past its own box, an amount elided, and an amount drawn smaller than the screen's legible size. Nothing when every
/// text reads whole. Only what shows counts: the window is drawn again without a text where it may be at fault, to see
/// whether anything covers it there.
[[nodiscard]] QStringList illegibleTexts(const Sight& sight, QQuickWindow& window);

} // namespace sim
