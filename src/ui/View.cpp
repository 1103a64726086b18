/*
 * Runs the life of a view: it is entered, built, given its QML look and started, and later
 * silenced and deleted. The _scope object ties this together: listeners, tweens, timers and posts
 * are started with it as their owner, and its absence is what marks a view as disposed. Subclasses
 * hook in through build, start and release.
 */
#include "ui/View.h"

#include "services/Kernel.h"
#include "services/ServerTidewire.h"
#include "ui/Root.h"

namespace {

std::optional<QVariantMap> unlessEmpty(const QVariantMap& params) {
    return params.isEmpty() ? std::nullopt : std::optional(params);
}

} // namespace

View::View() : _scope(std::make_unique<QObject>()) {}

// The scope goes first, so that the size listeners tied to it are gone while the look is torn
// down.
View::~View() {
    _scope.reset();
    _look.reset();
}

void View::enter(QQuickItem* parent) {
    setParent(parent);
    setParentItem(parent);
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    const auto* owner = qobject_cast<View*>(parent);
    // A child added to a disposed owner starts out disposed: it has a parent that will free it,
    // but it never builds.
    if (owner && owner->isDisposed())
        _scope.reset();
    else
        buildAll();
}

// The way in for a view that a look declares.
void View::componentComplete() {
    QQuickItem::componentComplete();
    buildAll();
}

// A view may be disposed of during its own build, hence the test before each further step. _built
// is set in between, so that showLook called from build only lifts the deferral and leaves the
// look to this method. If the look is still deferred, start runs without one.
void View::buildAll() {
    build();
    _built = true;
    if (!isDisposed() && !_lookDeferred)
        makeLook();
    if (!isDisposed())
        start();
}

// Before the view is built, its look simply comes with it.
void View::showLook() {
    if (std::exchange(_lookDeferred, false) && _built && !isDisposed())
        makeLook();
}

void View::makeLook() {
    QQmlComponent* component = Root::Instance().lookOf(metaObject());
    if (!component)
        return;
    _look.reset(qobject_cast<QQuickItem*>(component->beginCreate(component->engine()->rootContext())));
    if (!_look)
        qFatal("%s", qPrintable(component->errorString()));
    // The look gets its view between beginCreate and completeCreate, so that its bindings find the
    // view when they are first evaluated.
    component->setInitialProperties(_look.get(), {{"view", QVariant::fromValue(this)}});
    _look->setParentItem(this);
    // Children made in build are already there, so the look is moved beneath them. The list cannot
    // be empty, since the look itself has just joined it.
    if (QQuickItem* lowest = childItems().constFirst(); lowest != _look.get())
        _look->stackBefore(lowest);
    _look->setSize(size());

    const auto follow = [this] { setImplicitSize(_look->implicitWidth(), _look->implicitHeight()); };
    connect(_look.get(), &QQuickItem::implicitWidthChanged, scope(), follow);
    connect(_look.get(), &QQuickItem::implicitHeightChanged, scope(), follow);
    component->completeCreate();
    if (component->isError())
        qFatal("%s", qPrintable(component->errorString()));
    follow();
}

void View::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (_look)
        _look->setSize(now.size());
}

void View::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && _lookWhenShown)
        showLook();
}

void View::dispose() {
    silence(this);
    // Only the visual parent is cleared. The QObject parent stays, so an owner that is deleted
    // first still frees this view.
    setParentItem(nullptr);
    deleteLater();
}

void View::freeze() {
    silence(this);
    setEnabled(false);
}

// Goes down through plain items too, since a look may hold views. A view reached twice, as owned
// object and as child item, stops at the isDisposed test, so release runs once, even when dispose
// follows freeze. By the time release runs, the scope is already gone.
void View::silence(QQuickItem* item) {
    if (auto* view = qobject_cast<View*>(item)) {
        if (view->isDisposed())
            return;
        view->_scope.reset();
        view->release();
        // Those it owns but has taken off the stage.
        for (View* owned : view->findChildren<View*>(Qt::FindDirectChildrenOnly))
            silence(owned);
    }
    for (QQuickItem* child : item->childItems())
        silence(child);
}

// A look goes before its view, so that no binding ever sees half an object.
bool View::event(QEvent* event) {
    if (event->type() == QEvent::DeferredDelete)
        dropLooks();
    return QQuickItem::event(event);
}

// Owned views would be destroyed along with this one, so their looks have to go now as well.
void View::dropLooks() {
    _look.reset();
    for (View* owned : findChildren<View*>(Qt::FindDirectChildrenOnly))
        owned->dropLooks();
}

QMetaObject::Connection View::listenTo(const QString& command, std::function<void(const Fields&)> handler) {
    return listen(&ServerTidewire::Instance(), &ServerTidewire::onExtensionResponse,
                  [command, handler = std::move(handler)](const Fields& message) {
                      if (message.command() == command)
                          handler(message);
                  });
}

Tween View::tween(QObject* target, double seconds) const {
    return Kernel::frameClock().tween(scope(), target, seconds);
}

Tween View::after(double seconds, Callback action) const {
    return Kernel::frameClock().after(scope(), seconds, std::move(action));
}

Tween View::everyFrame(std::function<void(double)> action) const {
    return Kernel::frameClock().everyFrame(scope(), std::move(action));
}

Timeline View::timeline() const {
    return {Kernel::frameClock(), scope()};
}

Timer View::onceInMs(qint64 ms, Callback action) const {
    return Kernel::wallClock().once(scope(), ms, std::move(action));
}

Timer View::everyMs(qint64 ms, Callback action) const {
    return Kernel::wallClock().every(scope(), ms, std::move(action));
}

void View::post(const QString& endpoint, const Form& form, HttpClient::Done done) const {
    Kernel::http().post(scope(), Config::url(endpoint), form, std::move(done));
}

void View::sendToZone(const QString& command, const QVariantMap& params) {
    ServerTidewire::Instance().sendExtMessage(ZONE_EXT, command, unlessEmpty(params));
}

void View::sendToRoom(const QString& command, const QVariantMap& params) {
    ServerTidewire::Instance().sendExtMessage(ROOM_EXT, command, unlessEmpty(params));
}

// A hidden or transparent item cuts off its whole subtree. One that merely has no size or does not
// count is left out itself, but its children are still searched: a text inside an empty group is
// found.
QList<QRectF> View::drawnParts(const QQuickItem* item, const QQuickItem* within, Counts counts) {
    QList<QRectF> found;
    if (!item->isVisible() || item->opacity() <= 0)
        return found;
    if (counts(item) && item->width() > 0 && item->height() > 0)
        found << item->mapRectToItem(within, item->boundingRect());
    for (const QQuickItem* child : item->childItems())
        found << drawnParts(child, within, counts);
    return found;
}

bool View::drawsAnything(const QQuickItem* part) {
    return part->flags().testFlag(ItemHasContents);
}

// Tested by class name because Qt keeps QQuickText in its private headers. Derived classes match
// too.
bool View::isText(const QQuickItem* part) {
    return part->inherits("QQuickText");
}

double View::stageWidth() {
    return Kernel::metrics().points.width();
}

double View::stageHeight() {
    return Kernel::metrics().points.height();
}
