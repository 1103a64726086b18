#pragma once

#include "core/Callback.h"
#include "core/Singleton.h"

#include <QObject>
#include <QStringList>

/// What the player allows the game on the social network. Entries read "<permission>|success" or "<permission>|fail".
class AppPermissions : public QObject, public Singleton<AppPermissions> {
public:
    static constexpr QLatin1String EMAIL{"email"};
    static constexpr QLatin1String FRIENDS{"user_friends"};
    static constexpr QLatin1String PUBLIC_PROFILE{"public_profile"};
    static constexpr QLatin1String PUBLISH_ACTIONS{"publish_actions"};

    /// Fills the cache from the social network.
    static void GetPermissions();
    /// The cached entries that contain any of these names.
    [[nodiscard]] static QStringList CheckPermissions(const QStringList& permissionsToCheck);
    [[nodiscard]] static bool isGranted(const QString& permission);
    /// Calls back when nothing is left to ask. The client has no prompt, so otherwise it never does.
    static void RequestPermission(const QStringList& permissionsToRequest, const QString& reason = {},
                                  Callback callBack = {});

private:
    QStringList _cachedPermissions;
    QStringList _askedForPermissions;
};
