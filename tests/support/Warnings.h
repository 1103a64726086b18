#pragma once

#include <QStringList>

#include <gmock/gmock.h>

/// From here on any warning, a QML error or a missing texture included, fails the test in which it happens.
void failTestsOnWarnings();

/// Collects the debug log while it lives, and keeps the warnings that contain `expectedWarning` from failing the test.
class LogCapture {
public:
    explicit LogCapture(QString expectedWarning = {});
    ~LogCapture();

    [[nodiscard]] QString text() const { return lines.join(u'\n'); }

    const QString expectedWarning;
    QStringList lines;
};

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
