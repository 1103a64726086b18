#pragma once

#include "platform/Device.h"
#include "platform/SocialNetwork.h"

/// A desktop computer, whose window has the proportions of a phone.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(QStringList launchArguments);

    void openInBrowser(const QUrl& url) override;
    void exit() override;
};

/// For systems on which the social network has no kit.
class NoSocialNetwork : public QObject, public SocialNetwork {
public:
    [[nodiscard]] bool isSupported() const override { return false; }
    void init(const QString&) override {}
    [[nodiscard]] std::optional<AccessToken> accessToken() const override { return std::nullopt; }
    void logIn(const QStringList&, std::function<void(const LoginResult&)> done) override;
    void logOut() override {}
    void graphGet(const QString&, const QVariantMap&, std::function<void(const GraphAnswer&)> done) override;
};
