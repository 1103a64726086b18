/*
 * Asks the game server for the gift catalogue, queues the folders and gift pictures, and opens the
 * lobby when the queue is done. Until the catalogue arrives, _wait watches the time and the
 * connection; after that a lost connection is only noted in RunState and reported once the lobby
 * is open. If the main art is still loaded from an earlier run, all of this is skipped.
 */
#include "signin/PreloaderState.h"

#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "signin/GiftImageCache.h"
#include "signin/ServerWait.h"
#include "signin/connection/State_Disconnected.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"

namespace {
constexpr double PAUSE_SECONDS = 0.5;
/// The chip turns towards this angle, by this share of what is left each second.
constexpr double CHIP_TARGET_RADIANS = 200;
// The angle is 200 * (1 - e^(-t/80)) radians: it starts at 2.5 radians a second and has reached
// about 126 radians after 80 seconds.
constexpr double CHIP_RATE = 1.0 / 80;
} // namespace

void PreloaderState::build() {
    if (RunState::Instance().loadedBefore && Root::assets().isLoaded(Root::artFolder("main")))
        return Root::switchState(StateId::LobbyState);

    // Listening starts before the request goes out and stops if the wait gives up, so that a late
    // catalogue starts no loading.
    _catalogue = onMessage("rGL", &PreloaderState::onCatalogue);
    _wait = add<ServerWait>([this] { disconnect(_catalogue); });
    _wait->expect("gGL");
    sendToZone("gGL", {{"id", ServerTidewire::Instance().getMyUserId()}, {"type", "ALL"}});
}

void PreloaderState::start() {
    everyFrame([chip = part("chip")](double seconds) {
        chip->setRotation(qRadiansToDegrees(CHIP_TARGET_RADIANS * (1 - std::exp(-CHIP_RATE * seconds))));
    });
}

void PreloaderState::onCatalogue(const Fields& message) {
    disconnect(_catalogue);
    _wait->dispose();
    const auto* link = &ServerTidewire::Instance();
    listen(link, &ServerTidewire::onConnectionLost, [] { RunState::Instance().disconnectedWhileLoading = true; });
    // These two bring their own popup, which a switch to the lobby would sweep away.
    listen(link, &ServerTidewire::loggedInElsewhere, [this] { freeze(); });
    listen(link, &ServerTidewire::maintenanceStarted, [this] { freeze(); });

    AssetManager& assets = Root::assets();
    for (const QString& folder : QStringList{Root::artFolder("main"), "assets/xml", "assets/sounds"})
        assets.enqueueFolder(folder);
    enqueueGiftPictures(message.records(3, u';', u'|'));
    assets.loadQueue(scope(), [this](double ratio) {
        _progress = ratio;
        emit progressChanged();
        if (ratio >= 1)
            after(PAUSE_SECONDS, [this] { finish(); });
    });
}

void PreloaderState::finish() {
    RunState& run = RunState::Instance();
    run.loadedBefore = true;
    Root::switchState(StateId::LobbyState);
    // Opened after the switch, which would otherwise sweep it away.
    if (run.disconnectedWhileLoading)
        PopupManager::open<State_Disconnected>();
}
