#pragma once

#include <QHash>
#include <QQuickWindow>
#include <QSGTexture>

#include <memory>

/// One GPU texture for each picture on the stage, however many items show it. A texture goes with its last user.
class TextureCache {
public:
    [[nodiscard]] std::shared_ptr<QSGTexture> get(QQuickWindow& window, const QImage& image) {
        if (auto texture = _textures.value(image.cacheKey()).lock())
            return texture;
        _textures.removeIf([](const auto& entry) { return entry.value().expired(); });
        std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        _textures.insert(image.cacheKey(), texture);
        return texture;
    }

private:
    QHash<qint64, std::weak_ptr<QSGTexture>> _textures;
};
