#pragma once

#include "core/Callback.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

/// A picture by name, and its natural size in points.
struct Texture {
    QString name;
    QSizeF size;

    [[nodiscard]] bool isNull() const { return name.isEmpty(); }
};

/// Textures, fonts, layout files and sounds by name: the file's name without its extension.
/// Loading only makes a file known. A picture is decoded only to make a texture of it, and not kept after: the texture
/// is all that is drawn, and the file is still there if the texture has to be made again.
class AssetManager {
public:
    /// Fetches a picture from somewhere and hands over its PNG file, empty if it could not.
    using Download = std::function<void(std::function<void(const QByteArray&)> arrived)>;

    AssetManager(QString applicationDir, int scale) : _applicationDir(std::move(applicationDir)), _scale(scale) {}
    ~AssetManager();
    Q_DISABLE_COPY_MOVE(AssetManager)

    /// A folder of the application directory, such as "assets/font".
    void enqueueFolder(const QString& folder);
    void enqueueFile(const QString& path);
    void enqueueDownload(const QString& name, Download download);
    /// Reports the fraction loaded; 1 exactly once, when everything is in or has failed.
    void loadQueue(QObject* owner, const std::function<void(double)>& progress);
    [[nodiscard]] bool isLoaded(const QString& folder) const { return _loadedFolders.contains(folder); }
    void purge();

    [[nodiscard]] bool hasTexture(const QString& name) const { return _pictures.contains(name); }
    /// Null for a name that was never loaded, or whose file is no picture.
    [[nodiscard]] Texture getTexture(const QString& name);
    /// The pixels of a texture, scaled down to `pixels` if given; null for a name that was never loaded.
    [[nodiscard]] QImage decode(const QString& name, QSize pixels = {}) const;
    /// The names of an animation's frames, `name`_00 and on, in order.
    [[nodiscard]] QStringList getTextureAtlas(const QString& name) const;
    [[nodiscard]] QByteArray getXml(const QString& name) const;
    /// The sound's file, or nothing.
    [[nodiscard]] QString getSound(const QString& name) const { return _sounds.value(name); }

private:
    struct Picture {
        QString file;
        QByteArray downloaded; ///< the PNG of a picture that has no file
        QSize pixels{};        ///< read from the file's header when first asked for
    };
    struct Queue {
        QStringList folders;
        QStringList files;
        QList<std::pair<QString, Download>> downloads;
    };

    void add(const QString& file);

    const QString _applicationDir;
    const int _scale;
    Queue _queue;
    QSet<QString> _loadedFolders;
    QHash<QString, Picture> _pictures;
    QHash<QString, QString> _xml;
    QHash<QString, QString> _sounds;
    QHash<QString, int> _fonts;
};
