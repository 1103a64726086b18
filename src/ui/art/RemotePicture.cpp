#include "ui/art/RemotePicture.h"

#include "platform/HttpClient.h"
#include "platform/PictureReading.h"
#include "services/Kernel.h"

#include <QBuffer>
#include <QImageReader>

namespace {

/// Decodes only as many pixels as cover the box: a picture sent at twice the size it is shown costs no more.
QImage decodeToCover(const QByteArray& file, QSize box) {
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer);
    readOnlyAs(reader, pictureFormat(file));
    if (const QSize natural = reader.size(); natural.isValid() && box.isValid()) {
        const QSize covering = natural.scaled(box, Qt::KeepAspectRatioByExpanding);
        if (covering.width() < natural.width())
            reader.setScaledSize(covering);
    }
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

RemotePicture::RemotePicture(QQuickItem* parent) : Art(parent) {
    setFill(Cover);
}

void RemotePicture::setUrl(const QString& url) {
    if (url == _url)
        return;
    _url = url;
    _download = std::make_unique<QObject>();
    show({});
    if (!url.isEmpty())
        Kernel::http().getPicture(_download.get(), url, [this](const QByteArray& picture) { show(picture); });
    emit urlChanged();
}

void RemotePicture::show(const QByteArray& picture) {
    // Only the file is kept; its pixels live in the texture, and are decoded again if that has to be made again.
    setPicture(picture.isEmpty() ? QString() : _url,
               [picture](QSize pixels) { return decodeToCover(picture, pixels); });
    if (std::exchange(_loaded, !picture.isEmpty()) != _loaded)
        emit loadedChanged();
}
