#pragma once

#include "ui/art/Art.h"

/// A downloaded picture that covers its box. The texture `name`, if any, stands in until it arrives.
/// It only ever shows the picture of its latest address, so a list may recycle it.
class RemotePicture : public Art {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)

public:
    explicit RemotePicture(QQuickItem* parent = nullptr);

    [[nodiscard]] QString url() const { return _url; }
    /// An empty address drops the picture and the download.
    void setUrl(const QString& url);
    [[nodiscard]] bool isLoaded() const { return _loaded; }

signals:
    void urlChanged();
    void loadedChanged();

private:
    void show(const QByteArray& picture);

    QString _url;
    bool _loaded = false;
    std::unique_ptr<QObject> _download;
};
