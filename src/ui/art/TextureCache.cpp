#include "ui/art/TextureCache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// Long enough for a screen or popup to be built again at once, short enough that a table does not hold the lobby's
/// art.
constexpr qint64 REST_MS = 2000;

/// The shared texture at 1x and 2x.
constexpr QSize PHONE_ATLAS{1024, 512};
/// 4x art has four times the pixels of 2x. At the table three times the phone's texture draws it in as few batches as
/// four times does, and a GPU holds 2 MiB less for it.
constexpr QSize DENSE_ATLAS{1536, 1024};
constexpr int DENSE_SCALE = 4;

} // namespace

QSize TextureCache::atlasFor(int scaleFactor) {
    return scaleFactor >= DENSE_SCALE ? DENSE_ATLAS : PHONE_ATLAS;
}

TextureCache::TextureCache(QQuickWindow& window, WallClock& clock, int scaleFactor)
    : _window(window), _clock(clock), _atlas(atlasFor(scaleFactor)) {
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, &TextureCache::forget, Qt::DirectConnection);
}

TextureCache::~TextureCache() {
    // Textures still on the stage delete themselves when their nodes go.
    forget();
}

std::shared_ptr<QSGTexture> TextureCache::get(const QString& key, const std::function<QImage()>& decode) {
    Entry& entry = _entries[key];
    if (auto shown = entry.shown.lock())
        return shown;
    if (entry.resting)
        return lend(key, std::move(entry.resting));
    QImage image = decode();
    if (image.isNull()) {
        _entries.erase(key);
        return nullptr;
    }
    // The software renderer draws from the image itself, in its own format; a GPU texture has four bytes a pixel
    // whatever it is given. So there an opaque picture keeps three, without losing a bit.
    const bool software = _window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (software && image.format() == QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB888);
    const auto make = [&] {
        return std::unique_ptr<QSGTexture>(_window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    };
    std::unique_ptr<QSGTexture> texture = make();
    // A picture that the shared texture has no room for would cost memory of its own. Pictures resting there make
    // room, since nothing shows them: the screen just left, say, while the next one's art comes in. The software
    // renderer has no shared texture.
    if (!software && !texture->isAtlasTexture() && fitsAtlas(image.size()) && freeRestingInAtlas())
        texture = make();
    return lend(key, std::move(texture));
}

bool TextureCache::fitsAtlas(QSize pixels) const {
    // As the scene graph decides, beside the border it leaves around each picture.
    const int longest = std::max(_atlas.width(), _atlas.height()) / 2;
    return pixels.width() < longest && pixels.height() < longest;
}

bool TextureCache::freeRestingInAtlas() {
    const auto freed = std::erase_if(_entries, [](const auto& item) {
        const Entry& entry = item.second;
        return entry.resting && entry.resting->isAtlasTexture();
    });
    return freed > 0;
}

std::shared_ptr<QSGTexture> TextureCache::lend(const QString& key, std::unique_ptr<QSGTexture> texture) {
    const std::shared_ptr<QSGTexture> lent(texture.release(),
                                           [cache = QPointer(this), key, context = _context](QSGTexture* texture) {
                                               if (cache && cache->_context == context)
                                                   cache->rest(key, texture);
                                               else
                                                   delete texture;
                                           });
    _entries[key].shown = lent;
    return lent;
}

void TextureCache::rest(const QString& key, QSGTexture* texture) {
    Entry& entry = _entries[key];
    entry.resting.reset(texture);
    entry.restingSince = _clock.now();
    if (!_sweep.running())
        _sweep = _clock.once(this, REST_MS, [this] { sweep(); });
}

void TextureCache::sweep() {
    const qint64 now = _clock.now();
    std::optional<qint64> next;
    int freed = 0;
    std::erase_if(_entries, [&](const auto& item) {
        const Entry& entry = item.second;
        if (!entry.resting)
            return entry.shown.expired();
        if (now - entry.restingSince >= REST_MS)
            return ++freed > 0;
        next = std::min(next.value_or(entry.restingSince), entry.restingSince);
        return false;
    });
    if (next)
        _sweep = _clock.once(this, *next + REST_MS - now, [this] { sweep(); });
#ifdef __GLIBC__
    // The pictures of a screen that has gone leave holes among the next one's, which glibc keeps unless asked.
    if (freed > 0)
        malloc_trim(0);
#endif
}

void TextureCache::forget() {
    ++_context;
    _entries.clear();
    _sweep.stop();
}
