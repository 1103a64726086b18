#pragma once

#include "core/Callback.h"
#include "platform/SocialNetwork.h"
#include "services/session/SessionFailure.h"

#include <QObject>

/// The conversation with the social network that ends in knowing who the player is there.
class SocialSignIn : public QObject {
public:
    struct Identity {
        QString userId;
        QString accessToken;
        bool mayReadLikes = false;
        bool likesPage = false;
    };

    explicit SocialSignIn(SocialNetwork& network) : _network(network) {}

    /// `liveSession` skips the login dialogue. Starting again abandons the attempt under way.
    void start(bool liveSession, std::function<void(const Identity&)> onOK,
               std::function<void(const SessionFailure&)> onKO);

    /// Reads the network's "{errorCode:190, errorMessage:...}".
    [[nodiscard]] static SessionFailure parseError(const QString& text);

private:
    void logIn(std::function<void(const SocialNetwork::LoginResult&)> done);
    void ask(const QString& path, const QVariantMap& parameters, std::function<void(const QJsonObject&)> answered);
    void queryPermission();
    void queryPageLike();
    void queryUser();
    [[nodiscard]] QString accessToken() const;

    SocialNetwork& _network;
    Identity _identity;
    std::function<void(const Identity&)> _onOK;
    std::function<void(const SessionFailure&)> _onKO;
    std::unique_ptr<QObject> _attempt;
};
