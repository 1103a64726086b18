#pragma once

#include "ui/popups/Popup.h"

namespace bench {

/// Each popup's name and a way to make it, at a table.
[[nodiscard]] QList<std::pair<QString, std::function<Popup*()>>> everyPopup();

} // namespace bench
