#pragma once

#include "core/TimeSource.h"
#include "platform/FileStore.h"
#include "platform/SocialNetwork.h"

namespace sim {

/// The social network, with one user. A login lasts across restarts until it expires or is logged out.
class StandInSocialNetwork : public QObject, public SocialNetwork {
public:
    enum class Login { Granted, Cancelled, Failed };

    StandInSocialNetwork(const TimeSource& time, const QString& directory) : _time(time), _files(directory) {}

    [[nodiscard]] bool isSupported() const override { return supported; }
    void init(const QString&) override {}
    [[nodiscard]] std::optional<AccessToken> accessToken() const override;
    void logIn(const QStringList& readPermissions, std::function<void(const LoginResult&)> done) override;
    void logOut() override;
    void graphGet(const QString& path, const QVariantMap& parameters,
                  std::function<void(const GraphAnswer&)> done) override;

    /// False stands for a device without the social network, on which every login fails.
    bool supported = true;
    /// How the next logins end, in order; after those they are granted.
    QList<Login> nextLogins;
    QString userId = "700001";
    QString likesPermission = "granted";
    bool likesPage = false;
    /// When set, every graph request is answered with this error.
    QString graphError;

private:
    [[nodiscard]] GraphAnswer answer(const QString& path) const;

    const TimeSource& _time;
    FileStore _files;
};

} // namespace sim
