/*
 * Sets up the stage, fits it to the window and decides which state is on it. start() loads the
 * first assets and then opens the first state through switchState(), which clears away the old
 * state and its popups before it builds the next. Window events pass through eventFilter() first,
 * which drives the frame clock, holds back drawing and touches while the app is not running, and
 * reports presses and the back key as signals. lookOf() finds the QML file that belongs to a
 * class.
 */
#include "ui/Root.h"

#include "core/Log.h"
#include "platform/Device.h"
#include "services/Kernel.h"
#include "services/session/GuestFile.h"
#include "services/session/SessionManager.h"
#include "ui/TableJoin.h"
#include "ui/art/TextureCache.h"
#include "ui/popups/PopupManager.h"

#include <QDirIterator>
#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>

namespace {

const QString MODULES = "/qml";
constexpr QStringView LOOK_SUFFIX = u"Look.qml";

// A mobile device goes by whether the session can be resumed, any other by whether a guest file
// exists.
StateId firstState() {
    const bool returning = Kernel::device().isMobile() ? SessionManager::Instance().canResume() : GuestFile::exists();
    return returning ? StateId::State_Connect : StateId::State_LogIn;
}

} // namespace

Root::Root(QQuickWindow& window)
    : _window(window), _textures(std::make_unique<TextureCache>(window, Kernel::wallClock(), scaleFactor())),
      _stateLayer(std::make_unique<QQuickItem>()), _popupLayer(std::make_unique<PopupManager>()),
      _tableJoin(std::make_unique<TableJoin>()) {
    _engine.addImportPath(u':' + MODULES);
    // Maps class names to their looks: ":/qml/table/SeatLook.qml" is stored under "Seat" as
    // "qrc:/qml/table/SeatLook.qml".
    for (QDirIterator files(u':' + MODULES, QDirIterator::Subdirectories); files.hasNext();) {
        if (const QString path = files.next(); path.endsWith(LOOK_SUFFIX))
            _lookFiles.insert(files.fileName().chopped(LOOK_SUFFIX.size()), "qrc" + path);
    }

    // Must come before fitToWindow(), which divides by this size.
    setSize(Kernel::metrics().points);
    setTransformOrigin(TopLeft);
    setParentItem(window.contentItem());
    _stateLayer->setParentItem(this);
    // Parented after the state layer, so popups are drawn above the state.
    _popupLayer->setParentItem(this);

    window.setColor(Qt::black);
    window.installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, &Root::fitToWindow);
    connect(&window, &QWindow::heightChanged, this, &Root::fitToWindow);
    fitToWindow();
}

// The state goes while the layers and the engine still exist. Deletions that were put off are
// carried out now, since later they would run after those members are gone.
Root::~Root() {
    switchState(StateId::None);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Root::fitToWindow() {
    const QSizeF pixels = _window.size();
    // The smaller ratio keeps the whole stage visible. A stage of 1000 by 500 in a window of 2400
    // by 1000 gets min(2.4, 2) = 2, which leaves 200 at the left and right and 0 above and below.
    const double scale = std::min(pixels.width() / width(), pixels.height() / height());
    const QSizeF margin = (pixels - size() * scale) / 2;
    setScale(scale);
    setPosition({margin.width(), margin.height()});
    // Clipping keeps items that reach beyond the stage out of the margins. Without a margin of at
    // least 1 there is nowhere for them to show.
    setClip(margin.width() >= 1 || margin.height() >= 1);
}

void Root::registerState(StateId id, std::function<View*()> factory) {
    _factories[id] = std::move(factory);
}

// The states must be registered before loading ends, because switchState() opens nothing for an id
// without a factory.
void Root::start() {
    enqueueFirstAssets();
    assets().loadQueue(this, [](double ratio) {
        debugLog("Loading assets, progress:" + Convert::toText(ratio));
        if (ratio >= 1)
            switchState(firstState());
    });
}

void Root::setRunning(bool running) {
    _running = running;
    Kernel::frameClock().setPaused(!running);
    // eventFilter() swallowed the update requests while the app was stopped, so a new one is
    // needed to set the frames going again.
    if (running)
        _window.requestUpdate();
    else
        cancelTouch();
}

void Root::switchState(StateId id) {
    Root& root = Instance();
    // While the old state is being torn down, isCurrent() is false for every id and currentState()
    // is null, so code that runs during the disposal cannot take the old state for the active one.
    root._stateId = StateId::None;
    if (const QPointer<View> state = std::exchange(root._state, nullptr))
        state->dispose();
    root._popupLayer->clearAll();
    // Undoes a hideState() of the old state, which would otherwise leave the new one invisible.
    showState();

    // Set before the factory runs, so isCurrent() already holds for the new id while the state is
    // built. An id without a factory, such as None, leaves the stage empty.
    root._stateId = id;
    if (const auto factory = root._factories.find(id); factory != root._factories.end()) {
        View* state = factory->second();
        root._state = state;
        // The size is set before enter(), so the state can lay itself out by it.
        state->setSize(root.size());
        state->enter(root._stateLayer.get());
    }
}

View* Root::currentState() {
    return Instance()._state;
}

void Root::hideState() {
    Instance()._stateLayer->setVisible(false);
}

void Root::showState() {
    Instance()._stateLayer->setVisible(true);
}

AssetManager& Root::assets() {
    return Kernel::assets();
}

int Root::scaleFactor() {
    return Kernel::metrics().scaleFactor;
}

// With a GFX_DIR of "gfx" and a scale factor of 2, the set "main" gives "assets/gfx/2x/main".
QString Root::artFolder(const QString& set) {
    return QString("assets/%1/%2x/%3").arg(Config::get().GFX_DIR).arg(scaleFactor()).arg(set);
}

void Root::enqueueFirstAssets() {
    assets().enqueueFolder(artFolder("preloader"));
    assets().enqueueFolder("assets/font");
    // Players write emoji in names and chat. The system's colour face draws them, before any face that has only
    // outlines. What the headings' face lacks besides (the room list's zero-width break among them) comes from our
    // other face, which is loaded anyway, rather than from a system face loaded for it alone.
    constexpr auto EMOJI_FAMILY = "Noto Color Emoji";
    QFont::insertSubstitutions("Sora", {"Open Sans", EMOJI_FAMILY});
    QFont::insertSubstitution("Open Sans", EMOJI_FAMILY);
    // A label is sometimes laid out once before its own face is bound to it; in ours, the system's default face is
    // never loaded for it.
    QFont face("Open Sans");
    face.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(face);
}

// Climbs from the class to its ancestors, so a subclass without a look of its own takes the
// nearest inherited one. From here on `type` is the class that the look was found under.
QQmlComponent* Root::lookOf(const QMetaObject* type) {
    while (type && !_lookFiles.contains(type->className()))
        type = type->superClass();
    if (!type)
        return nullptr;

    // A reference into the hash, so the component made below is stored for the next call. The
    // engine is its parent and deletes it.
    QQmlComponent*& look = _looks[type->className()];
    if (!look)
        look = new QQmlComponent(&_engine, QUrl(_lookFiles.value(type->className())), &_engine);
    // A look with an error in it ends the program here, with the QML error as its message.
    if (!look->isReady())
        qFatal("%s", qPrintable(look->errorString()));
    return look;
}

bool Root::takesTouches() const {
    return _running && !_popupLayer->isSliding();
}

// The item that holds the touch loses its grab, so the release does not reach it as a click.
void Root::cancelTouch() {
    if (QQuickItem* grabber = _window.mouseGrabberItem())
        grabber->ungrabMouse();
}

// Returning true keeps the event from the window, and false lets it go on.
bool Root::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::UpdateRequest:
        // The clock moves on before the window handles the request, so the frame shows the new
        // positions. When not running, the request is swallowed and nothing is drawn.
        if (_running)
            Kernel::frameClock().syncToDisplay();
        return !_running;
    case QEvent::TouchBegin:
    case QEvent::MouseButtonPress:
        return onPress(static_cast<QPointerEvent*>(event)->point(0).position());
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape)
            return false;
        // Holding the key down counts once. Repeats, and presses while not running, are swallowed
        // without effect.
        if (_running && !key->isAutoRepeat())
            onBackKey();
        return true;
    }
    default:
        return false;
    }
}

void Root::onBackKey() {
    // A screen takes the key by listening for it. Untaken, the key leaves the app, as the system's own back key would;
    // a desktop's Escape never closes the window unasked.
    if (isSignalConnected(QMetaMethod::fromSignal(&Root::backPressed)))
        emit backPressed();
    else if (Kernel::device().hasBackKey())
        Kernel::device().exit();
}

// Returns true when the press is to be swallowed, which keeps it from the items as well as from
// the listeners.
bool Root::onPress(QPointF windowPoint) {
    if (!takesTouches())
        return true;
    // Turns window coordinates into stage points: with a scale of 2 and a left margin of 200,
    // (300, 100) becomes (50, 50).
    const QPointF point = mapFromScene(windowPoint);
    emit touchBegan(point);
    // Asked after `touchBegan`, so a listener that opens or closes a popup there decides whether
    // the state hears of this touch.
    if (!_popupLayer->topmost())
        emit stateTouched(point);
    return false;
}
