#pragma once

#include "core/Config.h"

#include <QRandomGenerator>
#include <QUrl>

/// The addresses of the pictures that several screens download.
class Resource : public Singleton<Resource> {
public:
    /// Drawn once per run and appended to picture addresses, so that each run fetches them anew.
    [[nodiscard]] static int session_cache_id() { return Instance()._sessionCacheId; }

    /// A picture of the web server, for this run.
    [[nodiscard]] static QString pictureUrl(const QString& path) {
        return Config::url(path) + "?session=" + QString::number(session_cache_id());
    }
    /// Guest pictures come 100 and 200 pixels wide.
    [[nodiscard]] static QString guestAvatarUrl(int number, int pixels = 100) {
        return pictureUrl(QString("images/guest_avatars/%1/avatar_%2.png").arg(pixels).arg(number));
    }
    [[nodiscard]] static QString socialPictureUrl(const QString& userId, const QString& size = "normal") {
        return Config::get().FACEBOOK_PICTURE_URL + QUrl::toPercentEncoding(userId) + "/picture?type=" + size;
    }

private:
    const int _sessionCacheId = QRandomGenerator::global()->bounded(std::numeric_limits<int>::max());
};
