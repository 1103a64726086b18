#pragma once

#include "platform/WriteResult.h"

#include <QString>

/// Why a sign-in did not go through.
struct SessionFailure {
    QString message;
    QString code;
    bool userCancelled = false;
};

/// The code of a failure that is ours and not a server's verdict.
inline const QString ERROR_SERVER_CONNECTION = QStringLiteral("6");
/// Ours too, and the one that only the player can mend: the device has no room left to keep the account.
inline const QString ERROR_DEVICE_FULL = QStringLiteral("DEVICE_FULL");

/// A sign-in that must keep the account on the device, and could not.
[[nodiscard]] inline SessionFailure unkeptAccount(WriteResult why) {
    if (why == WriteResult::NoRoom)
        return {"There is no room left on the device for the guest account", ERROR_DEVICE_FULL};
    return {"The guest account cannot be saved", ERROR_SERVER_CONNECTION};
}
