#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

/// The social network's own kit. Answers always come later, never from inside the call.
class SocialNetwork {
public:
    struct AccessToken {
        QString text;
        qint64 expiry = 0; ///< seconds since the epoch
    };
    struct LoginResult {
        bool success = false;
        bool userCancelled = false;
        QString error{};
    };
    struct GraphAnswer {
        QJsonObject body;
        QString error{}; ///< "{errorCode:190, errorMessage:...}"; empty on success
    };

    virtual ~SocialNetwork() = default;

    [[nodiscard]] virtual bool isSupported() const = 0;
    virtual void init(const QString& applicationId) = 0;
    [[nodiscard]] virtual std::optional<AccessToken> accessToken() const = 0;
    virtual void logIn(const QStringList& readPermissions, std::function<void(const LoginResult&)> done) = 0;
    virtual void logOut() = 0;
    virtual void graphGet(const QString& path, const QVariantMap& parameters,
                          std::function<void(const GraphAnswer&)> done) = 0;
};
