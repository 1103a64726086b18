#pragma once

#include "core/Singleton.h"

#include <QList>
#include <QString>

/// An account that the desktop build offers in place of the social network's sign-in.
struct DebugAccount {
    QString label;
    QString userName;
    QString password;
};

/// What differs between deployments. Fixed when the application is built.
struct BuildSettings {
    QString BASE_URL; ///< ends in "/"
    QString SERVER_IP;
    quint16 SERVER_PORT = 9339;
    QString FACEBOOK_APP_ID;
    QString FACEBOOK_PAGE_ID;
    QString FACEBOOK_PAGE_URL;
    QString FACEBOOK_PICTURE_URL; ///< ends in "/"; a player's id and "/picture" follow
    QString PRIVACY_POLICY_URL;
    QString CLIENT_LOGIN_HASH;
    QString XOR_KEY;
    QString INAP_GP_KEY_VELMARMOBILE;
    QString GFX_DIR = "gfx";
    QString VersionNumber;
    QList<DebugAccount> DEBUG_ACCOUNTS;
};

/// The running client's settings: `Config::get().BASE_URL`.
class Config : public Singleton<Config> {
public:
    explicit Config(BuildSettings settings) : _settings(std::move(settings)) {}

    [[nodiscard]] static const BuildSettings& get() { return Instance()._settings; }
    /// The address of an endpoint or picture of the web server.
    [[nodiscard]] static QString url(const QString& path) { return get().BASE_URL + path; }

private:
    const BuildSettings _settings;
};
