#include "signin/GiftImageCache.h"

#include "platform/AssetManager.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "services/Kernel.h"
#include "services/Resource.h"

#include <QBuffer>

namespace {

constexpr qsizetype ID = 0;
constexpr qsizetype VERSION = 5;

void download(int id, const QString& cacheFile, const std::function<void(const QByteArray&)>& arrived) {
    HttpClient& http = Kernel::http();
    const QString url = Resource::pictureUrl(QString("images/gifts/gift_%1.png").arg(id));
    http.post(&http, url, {}, [cacheFile, arrived](const HttpReply& reply) {
        // Written anew, so that only a plain PNG of the pixels is kept, whatever the server sent.
        QBuffer png;
        if (const QImage picture = reply.picture(); picture.isNull() || !picture.save(&png, "png"))
            return arrived({});
        // Kept in memory until the next start, so without the room the buffer grew into.
        png.buffer().squeeze();
        Kernel::storage().write(cacheFile, png.data());
        arrived(png.data());
    });
}

} // namespace

void enqueueGiftPictures(const QList<Fields>& catalogue) {
    const FileStore& storage = Kernel::storage();
    const QHash<QString, qint64> modified = storage.list();
    for (const Fields& gift : catalogue) {
        // The id becomes a file name.
        if (!Convert::isDigits(gift.text(ID)))
            continue;
        const QString texture = "gift_" + gift.text(ID);
        const QString file = texture + ".png";
        if (modified.contains(file) && static_cast<double>(modified[file]) >= gift.number(VERSION))
            Kernel::assets().enqueueFile(storage.pathOf(file));
        else
            Kernel::assets().enqueueDownload(texture, std::bind_front(download, gift.integer(ID), file));
    }
}
