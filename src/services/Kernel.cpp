/*
 * Builds the clocks, the platform layer and the services in a fixed order, and gives the program
 * access to them. Creation and start are separate steps: the constructor makes the objects, and
 * init then sets sound, session, banned words and purchases going. The static accessors go through
 * the single instance, so a Kernel has to exist before they are called.
 */
#include "services/Kernel.h"

#include "core/Log.h"
#include "core/Money.h"
#include "platform/Address.h"
#include "platform/AssetManager.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/ProtectedStorage.h"
#include "services/BlockedList.h"
#include "services/Cache.h"
#include "services/FriendListStatus.h"
#include "services/ProfanityUtil.h"
#include "services/Resource.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "services/SoundManager.h"
#include "services/UsersData.h"
#include "services/purchase/PurchaseManager.h"
#include "services/session/SessionManager.h"
#include "services/sharing/AppPermissions.h"

struct Kernel::Facilities {
    Facilities(const Platform& platform, WallClock& clock, int scaleFactor)
        : http(clock), storage(platform.storageDir), protectedStorage(storage, platform.keyStore),
          assets(platform.applicationDir, scaleFactor) {}

    HttpClient http;
    // Has to stay above protectedStorage, which is built on it: members are built in the order of
    // their declaration.
    FileStore storage;
    ProtectedStorage protectedStorage;
    AssetManager assets;
};

/// Each may use those above it while it is built.
struct Kernel::Services {
    RunState runState;
    Money money;
    Resource resource;
    Cache cache;
    BlockedList blockedList;
    SoundManager sound;
    ProfanityUtil profanity;
    ServerTidewire link;
    SessionManager session;
    UsersData usersData;
    FriendListStatus friends;
    AppPermissions permissions;
    // Null until init has chosen one for the device, and it may stay null after that.
    std::unique_ptr<PurchaseManager> purchases;
};

Kernel::Kernel(Platform platform, BuildSettings settings)
    : _platform(std::move(platform)), _config(std::move(settings)),
      _metrics(StageMetrics::forScreen(_platform.device.info().screenPixels, _platform.device.info().dpi)),
      _wallClock(_platform.time), _frameClock(_wallClock),
      _facilities(std::make_unique<Facilities>(_platform, _wallClock, _metrics.scaleFactor)) {
    // Comes last because services use the Kernel while they are built: ServerTidewire takes the
    // wall clock and the configuration for its client. On destruction the order is reversed, so
    // the services go before the facilities and clocks.
    _services = std::make_unique<Services>();
}

// Defined here, where Facilities and Services are complete types, since the unique pointers need
// that to delete them.
Kernel::~Kernel() = default;

void Kernel::init() {
    if (std::exchange(_started, true))
        return;
    _services->sound.init();
    _services->session.init();
    ProfanityUtil::init(Config::url("banned_words.list"), Config::get().XOR_KEY);
    _services->purchases = PurchaseManager::forDevice(device().info().manufacturer, _platform.storeBilling);
    if (_services->purchases)
        _services->purchases->init(Config::get().INAP_GP_KEY_VELMARMOBILE, true);
}

void Kernel::launchURL(const QString& url) {
    if (!Address::mayBrowse(url))
        return debugLog("Kernel::not a web address");
    debugLog("Kernel::launching URL: " + url);
    device().openInBrowser(url);
}

HttpClient& Kernel::http() {
    return Instance()._facilities->http;
}

FileStore& Kernel::storage() {
    return Instance()._facilities->storage;
}

ProtectedStorage& Kernel::protectedStorage() {
    return Instance()._facilities->protectedStorage;
}

AssetManager& Kernel::assets() {
    return Instance()._facilities->assets;
}
