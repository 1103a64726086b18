/*
 * Keeps the social network's last report on permissions as text entries in the shared instance and
 * answers from that cache. Until GetPermissions has had its answer, isGranted finds nothing.
 * RequestPermission keeps a second list, of the names it was asked for.
 */
#include "services/sharing/AppPermissions.h"

#include "core/Log.h"
#include "platform/SocialNetwork.h"
#include "services/Kernel.h"

#include <QJsonArray>

namespace {
const QString GRANTED = "|success";
const QString REFUSED = "|fail";
} // namespace

void AppPermissions::GetPermissions() {
    const std::function answered = [](const SocialNetwork::GraphAnswer& answer) {
        QStringList& cache = Instance()._cachedPermissions;
        // An answer without a data list leaves the cache empty, so nothing counts as granted.
        cache.clear();
        for (const QJsonValue entry : answer.body["data"].toArray())
            cache << entry["permission"].toString() + (entry["status"] == "granted" ? GRANTED : REFUSED);
    };
    Kernel::platform().socialNetwork.graphGet("/me/permissions", {}, whileAlive(&Instance(), answered));
}

QStringList AppPermissions::CheckPermissions(const QStringList& permissionsToCheck) {
    QStringList found;
    for (const QString& entry : std::as_const(Instance()._cachedPermissions)) {
        // A substring match: "email" finds "email|fail" as well as "email|success".
        if (std::ranges::any_of(permissionsToCheck, [&](const QString& name) { return entry.contains(name); }))
            found << entry;
    }
    return found;
}

bool AppPermissions::isGranted(const QString& permission) {
    return Instance()._cachedPermissions.contains(permission + GRANTED);
}

void AppPermissions::RequestPermission(const QStringList& permissionsToRequest, const QString& reason,
                                       Callback callBack) {
    QStringList& asked = Instance()._askedForPermissions;
    QStringList toAsk = permissionsToRequest;
    // A name is dropped only if it was asked for before and is granted. A granted "email" is
    // therefore just logged on the first call and leads to the callback on the second.
    toAsk.removeIf([&](const QString& permission) { return asked.contains(permission) && isGranted(permission); });
    if (toAsk.isEmpty())
        return call(std::move(callBack));
    asked << toAsk;
    asked.removeDuplicates();
    debugLog("AppPermissions::no prompt for " + toAsk.join(u',') + u' ' + reason);
}
