/*
 * Keeps the stack of open popups, each with its own dimmer and slide tween. `add` lists a popup,
 * lets it enter and slides it in; `close` slides it out, and `remove` then drops its entry. The
 * stack can change while a popup enters or slides, so entries are looked up by popup when they are
 * needed.
 */
#include "ui/popups/PopupManager.h"

#include "services/Kernel.h"
#include "ui/Root.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace {

constexpr double DIMMED = 0.8;
constexpr double DIM_SECONDS = 0.3;
constexpr double SLIDE_SECONDS = 0.6;

/// The black sheet under a popup. It takes every touch that the popup does not.
class Dimmer : public QQuickItem {
public:
    explicit Dimmer(QQuickItem* layer) : QQuickItem(layer) {
        setSize(Kernel::metrics().points);
        setOpacity(0);
        setFlag(ItemHasContents);
        setAcceptedMouseButtons(Qt::AllButtons);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        auto* node = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
        node->setRect(boundingRect());
        node->setColor(Qt::black);
        return node;
    }
};

/// Full-screen popups drop in from the top; the others rise from the bottom.
double offStageY(const Popup* popup) {
    // On a stage 800 high, a full-screen popup of 800 starts at -800, a smaller one at 800.
    return PopupManager::isFullScreenPopup(popup) ? -popup->height() : View::stageHeight();
}

} // namespace

void Popup::close() {
    PopupManager::getInstance().close(this);
}

PopupManager& PopupManager::getInstance() {
    return Root::Instance().popupLayer();
}

bool PopupManager::isFullScreenPopup(const Popup* popup) {
    return popup->width() >= View::stageWidth() && popup->height() >= View::stageHeight();
}

void PopupManager::add(Popup* popup, bool killPrev, bool animate) {
    if (killPrev)
        clearAll();
    if (!popup)
        return;
    Root::Instance().cancelTouch();
    // Listed before it enters, so that a `close` made while it builds itself finds it.
    _holders.push_back({popup, new Dimmer(this)});
    popup->enter(this);

    // While it built itself it may have closed again, or switched the state.
    Holder* holder = holderOf(popup);
    if (!holder || holder->closing)
        return;
    popup->setPosition({(View::stageWidth() - popup->width()) / 2, offStageY(popup)});
    // The state is hidden only at the end, since a full-screen popup does not cover it until then.
    slide(*holder, (View::stageHeight() - popup->height()) / 2, Ease::Out, DIMMED, [popup] {
        if (isFullScreenPopup(popup))
            Root::hideState();
    });
    if (!animate) {
        Kernel::frameClock().stopTweensOf(holder->dimmer);
        holder->dimmer->setOpacity(DIMMED);
        // Finished rather than stopped, so that it ends in place and still hides the state.
        holder->slide.finish();
    }
}

void PopupManager::close(Popup* popup, bool animate) {
    // Comes first, so that the state is back before a full-screen popup starts to uncover it.
    Root::showState();
    Holder* holder = holderOf(popup);
    if (!holder)
        return;
    // Without animation even a popup that is already sliding out goes at once; with it, a second
    // call does not restart the slide.
    if (!animate)
        remove(popup);
    else if (!std::exchange(holder->closing, true))
        slide(*holder, offStageY(popup), Ease::InBack, 0, [this, popup] { remove(popup); });
}

void PopupManager::clearAll() {
    while (Popup* popup = topmost())
        remove(popup);
}

void PopupManager::slide(Holder& holder, double y, Ease ease, double dimming, Callback done) {
    FrameClock& clock = Kernel::frameClock();
    clock.stopTweensOf(holder.dimmer);
    clock.tween(this, holder.dimmer, DIM_SECONDS).to("opacity", dimming);
    holder.slide.stop();
    holder.slide = clock.tween(this, holder.popup, SLIDE_SECONDS).to("y", y).ease(ease).then(std::move(done));
}

void PopupManager::remove(Popup* popup) {
    // A copy, as the entry is erased while its slide and dimmer are still needed. The popup must
    // be listed, for the lookup is not checked.
    Holder holder = *holderOf(popup);
    std::erase_if(_holders, [popup](const Holder& each) { return each.popup == popup; });
    holder.slide.stop();
    // Deletion waits for the event loop; until then the sheet would go on taking touches.
    holder.dimmer->setParentItem(nullptr);
    holder.dimmer->deleteLater();
    popup->dispose();
}

PopupManager::Holder* PopupManager::holderOf(const Popup* popup) {
    const auto holder = std::ranges::find(_holders, popup, &Holder::popup);
    return holder == _holders.end() ? nullptr : &*holder;
}

bool PopupManager::isClosing(const Popup* popup) const {
    return std::ranges::any_of(_holders, [popup](const Holder& each) { return each.popup == popup && each.closing; });
}

bool PopupManager::isSliding() const {
    return std::ranges::any_of(_holders, [](const Holder& each) { return each.slide.running(); });
}
