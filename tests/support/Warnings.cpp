/*
 * Passes Qt's messages on to the running test: a warning or worse fails it unless a living
 * LogCapture expects it.
 */
#include "support/Warnings.h"

#include <QLoggingCategory>

namespace {

// At most one LogCapture may live at a time, as its end clears this pointer.
LogCapture* capture = nullptr;

void onMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (capture)
        capture->lines << message;
    // Every text contains the empty string, so an empty expectation must not count as a match.
    const bool expected = capture && !capture->expectedWarning.isEmpty() && message.contains(capture->expectedWarning);
    if (type == QtDebugMsg || type == QtInfoMsg) {
        if (!capture)
            std::cerr << message.toStdString() << '\n';
    } else if (!expected) {
        ADD_FAILURE() << "Warning: " << message.toStdString();
    }
}

} // namespace

void failTestsOnWarnings() {
    qInstallMessageHandler(onMessage);
}

LogCapture::LogCapture(QString expectedWarning) : expectedWarning(std::move(expectedWarning)) {
    capture = this;
    QLoggingCategory::setFilterRules("velmar.debug=true");
}

LogCapture::~LogCapture() {
    QLoggingCategory::setFilterRules({});
    capture = nullptr;
}
