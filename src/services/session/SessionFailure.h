#pragma once

#include <QString>

/// Why a sign-in did not go through.
struct SessionFailure {
    QString message;
    QString code;
    bool userCancelled = false;
};

/// The code of every failure that is ours and not a server's verdict.
inline const QString ERROR_SERVER_CONNECTION = QStringLiteral("6");
