/*
 * Steps one child item through the atlas frames. Each showNextFrame() books the next through
 * _next; out of sight or without a window it books nothing, so the chain ends until itemChange()
 * starts it again.
 */
#include "ui/art/LoadingSprite.h"

#include "services/Kernel.h"
#include "ui/art/Art.h"

namespace {
constexpr double FRAMES_PER_SECOND = 20;
}

LoadingSprite::LoadingSprite(QQuickItem* parent)
    : QQuickItem(parent), _frames(Kernel::assets().getTextureAtlas("loadingSprite")), _art(new Art(this)) {
    _art->setName(_frames.value(0, "loadingSprite"));
    geometryChange({}, {});
    showNextFrame();
}

void LoadingSprite::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if ((change == ItemVisibleHasChanged || change == ItemSceneChange) && !_next.running())
        showNextFrame();
}

// On a whole point, or its thin strokes would blur.
void LoadingSprite::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // At x 10.3 a child 40 wide goes to 0.7 - 20, which puts its left edge at -9 in the parent.
    _art->setPosition({std::ceil(x()) - x() - _art->width() / 2, std::ceil(y()) - y() - _art->height() / 2});
}

void LoadingSprite::showNextFrame() {
    if (!isVisible() || !window() || _frames.isEmpty())
        return;
    _art->setName(_frames[_frame++ % _frames.size()]);
    _next = Kernel::frameClock().after(this, 1 / FRAMES_PER_SECOND, [this] { showNextFrame(); });
}
