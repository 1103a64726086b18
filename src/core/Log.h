#pragma once

#include <QString>

/// Writes a line to the debug log, which `QT_LOGGING_RULES=velmar.debug=true` switches on.
/// Never pass it a request or reply body, a token, a digest, a key or a receipt.
void debugLog(const QString& line);
