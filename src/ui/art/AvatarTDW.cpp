/*
 * Turns a player id into a picture address and gives it to setUrl(). load() takes the address from
 * its argument, else from the cache; failing both, askServer() sends a request whose reply fills
 * the cache and sets the picture. A load that goes ahead first drops the earlier wait, so one
 * reply at most is awaited.
 */
#include "ui/art/AvatarTDW.h"

#include "services/Cache.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"

AvatarTDW::AvatarTDW(QQuickItem* parent) : RemotePicture(parent) {
    connect(&UsersData::Instance(), &UsersData::pictureChanged, this, [this](const QString& url) {
        if (const QString me = ServerTidewire::Instance().getMyUserName(); me == _userId)
            load(me, url);
    });
}

void AvatarTDW::load(const QString& userid, const QString& url) {
    // The same id without an address does nothing once its picture is loaded, but tries again
    // while it is not.
    if (url.isEmpty() && !willNeedToLoad(userid))
        return;
    clearAvatarAndMask();
    if (std::exchange(_userId, userid) != userid)
        emit userIdChanged();
    if (userid.isEmpty())
        return;

    if (!url.isEmpty()) {
        Cache::ClearAvatarURL(userid);
        Cache::StoreAvatarURL(userid, url);
    }
    if (const QString known = Cache::GetAvatarURL(userid); !known.isEmpty())
        setUrl(known);
    else
        askServer();
}

void AvatarTDW::clearAvatarAndMask() {
    disconnect(_waiting);
    setUrl({});
}

void AvatarTDW::askServer() {
    auto& link = ServerTidewire::Instance();
    _waiting = connect(&link, &ServerTidewire::onExtensionResponse, this, [this](const Fields& message) {
        if (message.command() != "rUA" || message.text(2) != _userId)
            return;
        disconnect(_waiting);
        Cache::StoreAvatarURL(_userId, message.text(3));
        setUrl(message.text(3));
    });
    link.sendExtMessage(ZONE_EXT, "gUA", QVariantMap{{"target_dbid", _userId}, {"size", "small"}});
}
