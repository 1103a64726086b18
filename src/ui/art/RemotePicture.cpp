#include "ui/art/RemotePicture.h"

#include "platform/HttpClient.h"
#include "services/Kernel.h"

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
        Kernel::http().getPicture(_download.get(), url, [this](const QImage& picture) { show(picture); });
    emit urlChanged();
}

void RemotePicture::show(const QImage& picture) {
    setPicture(picture);
    if (std::exchange(_loaded, !picture.isNull()) != _loaded)
        emit loadedChanged();
}
