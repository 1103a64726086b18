/*
 * Runs a banner from its place in the queue to its disposal. One that finds the queue empty
 * animates at once; the others wait until `release` starts them.
 */
#include "ui/popups/Banner.h"

#include "ui/Root.h"

namespace {
constexpr double SLIDE_SECONDS = 0.3;
constexpr double STAY_SECONDS = 3;
constexpr double ABOVE_SIBLINGS = 1000;
} // namespace

void Banner::start() {
    Root& root = Root::Instance();
    setPosition(parentItem()->mapFromItem(&root, {0, 0}));
    setZ(ABOVE_SIBLINGS);
    root.barQueue << this;
    if (root.barQueue.size() == 1)
        startAnimating();
}

void Banner::startAnimating() {
    _slide = tween(this, SLIDE_SECONDS).to("drop", 1).ease(Ease::Out);
    after(STAY_SECONDS, [this] { onTimerComplete(); });
}

void Banner::onTimerComplete() {
    if (std::exchange(_leaving, true))
        return;
    _slide.stop();
    _slide = tween(this, SLIDE_SECONDS).to("drop", 0).ease(Ease::In).then([this] { dispose(); });
}

void Banner::release() {
    QList<Banner*>& queue = Root::Instance().barQueue;
    // Read before the removal. When the second of three leaves while waiting, the first is still
    // showing and must not be started again.
    const bool wasShowing = queue.startsWith(this);
    queue.removeOne(this);
    if (wasShowing && !queue.isEmpty())
        queue.first()->startAnimating();
}

void Banner::itemChange(ItemChange change, const ItemChangeData& data) {
    View::itemChange(change, data);
    if (change == ItemSceneChange && !data.window && !isDisposed()) {
        freeze();
        // Deferred, because the item is still inside its own scene change here.
        deleteLater();
    }
}
