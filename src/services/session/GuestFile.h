#pragma once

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
    Refused,    ///< unreadable, or made for another server; the file is gone now
    Unavailable ///< the key store is locked or unreachable; the file is untouched
};

[[nodiscard]] bool exists();
void read(std::function<void(Outcome, const Credentials&)> done);
/// `keepOld`: a file that the web server turned down is kept as "user.refused" before a new guest replaces it, since
/// its account may yet come back. A failed write leaves no copy.
void write(const Credentials& credentials, std::function<void(bool written)> done, bool keepOld = false);
void remove();

} // namespace GuestFile
