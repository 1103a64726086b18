/*
 * Drops debug lines by default, since the category starts at warning level.
 */
#include "core/Log.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(category, "velmar", QtWarningMsg)
}

void debugLog(const QString& line) {
    qCDebug(category).noquote() << line;
}
