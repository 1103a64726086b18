#pragma once

#include "platform/WriteResult.h"

#include <QString>

#include <functional>

/// "user.txt": a guest's credentials, and the only key to that account.
namespace GuestFile {

struct Credentials {
    QString userId;
    QString password;
    bool isFacebook = false;
};

enum class Outcome {
    Accepted,
    Refused,    ///< unreadable, or made for another server; the file is set aside now
    Unavailable ///< the key store is locked or unreachable, or the file cannot be moved; it is untouched
};

// No guest file is ever destroyed, since its account may yet come back: one that can no longer sign in is set aside
// under a name of its own, with its bytes as they were ("user.unopened" when its key is gone, "user.refused" when it
// cannot be read or the web server turned it down, then "user.refused.2" and so on).

[[nodiscard]] bool exists();
void read(std::function<void(Outcome, const Credentials&)> done);
/// `keepOld`: the file that another account's replaces is kept beside it first, as a turned-down file. A failed write
/// leaves every file as it was, and tells whether it found no room, be it for the file, its copy or its key.
void write(const Credentials& credentials, std::function<void(WriteResult)> done, bool keepOld = false);
/// Once the social network's account `accountId` is signed in: the file goes only when it holds that account, which
/// has moved on with its player. Any other is still the only key to its own account, and is set aside.
void leaveWith(const QString& accountId);

} // namespace GuestFile
