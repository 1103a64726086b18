/*
 * Plays a social network whose whole session is one file holding an expiry time: `logIn` writes
 * it, `accessToken` reads it and `logOut` removes it. Logins and graph requests are answered
 * through the event loop, with results set by the public fields.
 */
#include "sim/standins/StandInSocialNetwork.h"

#include <QJsonArray>

namespace sim {
namespace {
const QString EXPIRY_FILE = "expiry";
// Sixty days. With `epoch()` at 1,000,000 the file gets 1,000 + 5,184,000 = 5,185,000.
constexpr qint64 SESSION_SECONDS = 60 * 24 * 3600;
} // namespace

std::optional<SocialNetwork::AccessToken> StandInSocialNetwork::accessToken() const {
    const auto expiry = _files.read(EXPIRY_FILE);
    return expiry ? std::optional(AccessToken{"social-token-" + userId, expiry->toLongLong()}) : std::nullopt;
}

void StandInSocialNetwork::logIn(const QStringList&, std::function<void(const LoginResult&)> done) {
    // An unsupported device fails first and leaves `nextLogins` untouched.
    const Login login = !supported ? Login::Failed : nextLogins.isEmpty() ? Login::Granted : nextLogins.takeFirst();
    LoginResult result{.userCancelled = login == Login::Cancelled};
    if (login == Login::Granted) {
        // The session lives in its file, so one that cannot be written is none, and the login fails.
        result.success = _files.write(EXPIRY_FILE, QByteArray::number(_time.epoch() / 1000 + SESSION_SECONDS)) ==
                         WriteResult::Written;
        if (!result.success)
            result.error = "The session cannot be kept on this device";
    } else if (login == Login::Failed) {
        result.error = supported ? "The social network is not answering" : "Not available on this device";
    }
    // Queued, so `done` runs only after `logIn` has returned, and not at all if this object is
    // destroyed first.
    QMetaObject::invokeMethod(this, std::bind_front(std::move(done), result), Qt::QueuedConnection);
}

void StandInSocialNetwork::logOut() {
    _files.remove(EXPIRY_FILE);
}

void StandInSocialNetwork::graphGet(const QString& path, const QVariantMap&,
                                    std::function<void(const GraphAnswer&)> done) {
    // The answer is worked out now, so fields changed before delivery do not alter it.
    QMetaObject::invokeMethod(this, std::bind_front(std::move(done), answer(path)), Qt::QueuedConnection);
}

SocialNetwork::GraphAnswer StandInSocialNetwork::answer(const QString& path) const {
    if (!graphError.isEmpty())
        return {{}, graphError};
    if (path == "/me")
        return {{{"id", userId}}};
    if (path == "/me/permissions/user_likes")
        return {{{"data", QJsonArray{QJsonObject{{"permission", "user_likes"}, {"status", likesPermission}}}}}};
    // "/me/likes/123" gives one entry with the id "123" if `likesPage` is set, else an empty list,
    // which is no error.
    if (path.startsWith("/me/likes/"))
        return {{{"data", likesPage ? QJsonArray{QJsonObject{{"id", path.section(u'/', -1)}}} : QJsonArray()}}};
    return {{}, "{errorCode:2500, errorMessage:Unknown path}"};
}

} // namespace sim
