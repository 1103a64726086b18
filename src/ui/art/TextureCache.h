#pragma once

#include "core/WallClock.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <memory>
#include <unordered_map>

/// One GPU texture for each picture on the stage, however many items show it. A texture outlives its last user by a
/// moment, so that art which leaves and comes straight back, such as a popup opened again, is not decoded again.
/// Nothing here keeps a picture's pixels: once the GPU context is lost every texture goes, and each item that asks
/// again has its picture decoded anew from where it came from.
class TextureCache : public QObject {
public:
    /// `scaleFactor` is the art's, which sizes the texture that small pictures share.
    TextureCache(QQuickWindow& window, WallClock& clock, int scaleFactor);
    ~TextureCache() override;
    Q_DISABLE_COPY_MOVE(TextureCache)

    /// The one texture that small pictures share, in pixels, whatever the screen's size; larger for 4x art. Nearly all
    /// of a screen's small art fits in it, and a picture that finds no room gets a texture of its own. A GPU holds 2
    /// MiB for it on a phone, in place of 8, and 6 MiB on a tablet, in place of 16.
    [[nodiscard]] static QSize atlasFor(int scaleFactor);

    /// The texture under the key, made of what `decode` gives if there is none; null if that is a null image.
    [[nodiscard]] std::shared_ptr<QSGTexture> get(const QString& key, const std::function<QImage()>& decode);

private:
    struct Entry {
        std::weak_ptr<QSGTexture> shown;
        /// Held here while no item shows it, until the sweep after `restingSince`.
        std::unique_ptr<QSGTexture> resting;
        qint64 restingSince = 0;
    };

    [[nodiscard]] bool fitsAtlas(QSize pixels) const;
    /// Frees the resting textures that have a place in the shared texture. False if there were none.
    bool freeRestingInAtlas();
    [[nodiscard]] std::shared_ptr<QSGTexture> lend(const QString& key, std::unique_ptr<QSGTexture> texture);
    void rest(const QString& key, QSGTexture* texture);
    void sweep();
    void forget();

    QQuickWindow& _window;
    WallClock& _clock;
    const QSize _atlas;
    std::unordered_map<QString, Entry> _entries;
    /// Counts lost contexts, so that a texture of an earlier one is never lent again.
    int _context = 0;
    Timer _sweep;
};
