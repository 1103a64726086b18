#include "app/Main.h"

#include "core/Log.h"
#include "lobby/LobbyState.h"
#include "platform/Device.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"
#include "signin/PreloaderState.h"
#include "signin/State_Connect.h"
#include "signin/State_FacebookTestUserSelect.h"
#include "signin/State_LogIn.h"
#include "signin/State_MainMenu.h"
#include "signin/connection/State_Disconnected.h"
#include "signin/guest/State_GuestAvatar.h"
#include "signin/guest/State_GuestLogin.h"
#include "table/RoomState.h"
#include "ui/Root.h"
#include "ui/art/TextureCache.h"
#include "ui/popups/PopupManager.h"

#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int POOLED_THREADS = 2;

template <class State>
View* make() {
    return new State;
}

} // namespace

void Main::prepareProcess() {
    // Everything runs on one thread, the drawing too.
    qputenv("QSG_RENDER_LOOP", "basic");
#ifdef __GLIBC__
    // Left to itself glibc raises this limit, and a freed picture then never goes back to the system.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QCoreApplication::setOrganizationName("Tornvale");
    QCoreApplication::setApplicationName("Velmar Poker");
}

Main::Main(const Platform& platform, BuildSettings settings) : _kernel(platform, std::move(settings)) {
    sizeSharedTexture();
    // Qt scales and converts large pictures, and the software renderer draws them, on a pool of one thread a core,
    // each holding its own stack for half a minute after its last task. Two are as quick for our few large pictures.
    QThreadPool::globalInstance()->setMaxThreadCount(POOLED_THREADS);
    platform.device.keepAwake();
    if (platform.device.isIOS())
        platform.device.useAmbientAudio();

    _window.setTitle(QCoreApplication::applicationName());
    _window.resize(platform.device.info().screenPixels);
    _root = std::make_unique<Root>(_window);
    registerStates();
    showServiceNews();
    followLifeCycle();

    // The window comes up first: the network stack, the fonts and the first look take as long again to load.
    const auto once = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection);
    const auto start = [this] {
        _kernel.init();
        _root->start();
        _started = true;
        setActivated(true);
    };
    connect(&_window, &QQuickWindow::frameSwapped, this, start, once);
    _root->setRunning(true);
}

Main::~Main() {
    for (const QByteArray& side : _sharedTextureSides)
        qunsetenv(side);
}

void Main::sizeSharedTexture() {
    // Qt would size it to the screen. It reads the size whenever the stage's GPU context is made, and the art's scale
    // is known only now.
    const QSize atlas = TextureCache::atlasFor(Kernel::metrics().scaleFactor);
    for (const auto& [side, pixels] :
         {std::pair{"QSG_ATLAS_WIDTH", atlas.width()}, std::pair{"QSG_ATLAS_HEIGHT", atlas.height()}}) {
        if (!qEnvironmentVariableIsSet(side)) {
            qputenv(side, QByteArray::number(pixels));
            _sharedTextureSides << side;
        }
    }
}

void Main::registerStates() {
    using enum StateId;
    _root->registerState(State_Connect, make<::State_Connect>);
    _root->registerState(State_LogIn, make<::State_LogIn>);
    _root->registerState(State_MainMenu, make<::State_MainMenu>);
    _root->registerState(State_GuestLogin, make<::State_GuestLogin>);
    _root->registerState(State_GuestAvatar, make<::State_GuestAvatar>);
    _root->registerState(State_FacebookTestUserSelect, make<::State_FacebookTestUserSelect>);
    _root->registerState(PreloaderState, make<::PreloaderState>);
    _root->registerState(LobbyState, make<::LobbyState>);
    _root->registerState(RoomState, make<::RoomState>);
}

void Main::showServiceNews() {
    const auto* link = &ServerTidewire::Instance();
    connect(link, &ServerTidewire::loggedInElsewhere, this,
            [] { showSessionEnded("YOU'VE BEEN KICKED", "You logged in on a different browser, tab or device."); });
    connect(link, &ServerTidewire::maintenanceStarted, this,
            [] { showSessionEnded("CONNECTION LOST", "Server maintenance is underway. We'll be back soon."); });
    connect(&UsersData::Instance(), &UsersData::disconnected, this,
            [] { PopupManager::getInstance().add(new State_Disconnected, true); });
}

void Main::followLifeCycle() {
    const Device* device = &Kernel::device();
    connect(device, &Device::deactivated, this, [this, device] {
        debugLog("2: deactivated");
        if (!device->isMobile())
            return;
        setActivated(false);
        RunState::Instance().clientReady = false;
    });
    connect(device, &Device::activated, this, [this, device] {
        debugLog("2: activated");
        if (!device->isMobile())
            return;
        setActivated(true);
        ServerTidewire::Instance().sendExtMessage(ROOM_EXT, "sCR");
    });
    // Only noted. The root is gone before the window, so the end of the app counts as no loss.
    auto lost = std::make_shared<bool>(false);
    connect(&_window, &QQuickWindow::sceneGraphInvalidated, _root.get(), [lost] {
        *lost = true;
        debugLog("GPU context lost");
    });
    connect(&_window, &QQuickWindow::sceneGraphInitialized, _root.get(), [lost] {
        if (std::exchange(*lost, false))
            debugLog("GPU context restored");
    });
}

void Main::setActivated(bool activated) {
    _root->setRunning(activated);
    RunState::Instance().activated = activated && _started;
}
