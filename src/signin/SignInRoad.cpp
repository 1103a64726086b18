/*
 * Takes the player from a web session to the preloader in a chain: beginSession, connectToServer,
 * logIn, onLoggedIn, join and askForUnits, each started by the success of the one before. From
 * connectToServer on, _wait guards the chain: expect restarts its limit for each request, and when
 * it gives up the whole road is disposed. _kind decides the failure rules, the pause before the
 * join and whether a remembered debug account is used.
 */
#include "signin/SignInRoad.h"

#include "core/Money.h"
#include "services/FriendListStatus.h"
#include "services/Kernel.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "services/session/SessionManager.h"
#include "signin/ServerWait.h"
#include "signin/connection/Popup_Connect.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"

using namespace ConnectionScreens;

namespace {

const QString FIRST_ZONE = "London";
/// A connection popup that only flashed by would look like a fault.
constexpr qint64 POPUP_HOLD_MS = 3000;
constexpr double JOIN_DELAY_SECONDS = 1;

/// "rCM": either both unit tables, or a power of 1000.
void applyMoneyUnits(const Fields& message) {
    Money& money = Money::Instance();
    // Field 4 tells the two forms apart. The form without it carries the power in field 2 and
    // leaves CHIP_MENU as it was.
    if (message.has(4)) {
        money.Long_Cash_Exts = message.split(3, u':').all();
        money.Short_Cash_Exts = message.split(4, u':').all();
        RunState::Instance().CHIP_MENU = message.text(5) == "1";
    } else {
        money.multiplier_power = message.integer(2);
    }
    RunState::Instance().LIKE_POPUP = message.text(7) == "1";
}

} // namespace

void SignInRoad::build() {
    _startTime = Kernel::wallClock().now();
    if (!_account && _kind == Kind::Connect)
        _account = SessionManager::Instance().debugAccount();
    // A debug account brings its own password, so it can do without a web session that cannot be had.
    if (_account && !Kernel::platform().socialNetwork.isSupported()) {
        ServerTidewire::Instance().clearTidewire();
        return connectToServer();
    }
    SessionManager::Instance().beginSession(
        scope(), [this] { connectToServer(); },
        [this](const SessionFailure& failure) {
            Popup_Connect::open().showFailure(failure,
                                              _kind == Kind::NewGuest ? Rules::WithoutCredentials : Rules::Full);
        });
}

void SignInRoad::connectToServer() {
    // The web session signs in as whoever the device knows; the game server then hears the debug account.
    if (_account)
        SessionManager::Instance().useAccount(*_account);
    _wait = add<ServerWait>([this] { dispose(); });
    ServerTidewire::Instance().connect(
        scope(), Config::get().SERVER_IP, Config::get().SERVER_PORT, [this] { logIn(); },
        [this] { _wait->fail("Unable to connect to Tidewire Server"); });
}

void SignInRoad::logIn() {
    const auto& session = SessionManager::Instance();
    _wait->expect("the zone login");
    // The id and password are read here, after connectToServer has put any debug account in place.
    ServerTidewire::Instance().login(
        scope(), FIRST_ZONE, session.userId(), session.zonePassword(), [this] { onLoggedIn(); },
        [this](const QString& reason) { onLoginRefused(reason); });
    FriendListStatus::Instance().init();
}

void SignInRoad::onLoginRefused(const QString& reason) {
    dispose();
    Popup_Connect::open().showScreen(reason == "banned user" ? SCREEN_CONNECTINGFAILEDUSERBANNED
                                                             : SCREEN_CONNECTINGFACEBOOKFAILED);
}

void SignInRoad::onLoggedIn() {
    // The login is answered, and its time limit must not run out during the pause before the join.
    _wait->relax();
    if (_kind == Kind::DebugAccount)
        return join();

    double delay = JOIN_DELAY_SECONDS;
    if (_kind == Kind::Connect) {
        PopupManager& popups = PopupManager::getInstance();
        // With 1200 ms gone, 1800 are left: the join waits 1.8 seconds and the popup stays open.
        // With 3500 gone the rest is -500: the popup closes now and the join waits the usual
        // second.
        if (const qint64 left = POPUP_HOLD_MS - (Kernel::wallClock().now() - _startTime); left > 0)
            delay = static_cast<double>(left) / 1000;
        else
            popups.close(popups.find<Popup_Connect>());
    }
    after(delay, [this] { join(); });
}

void SignInRoad::join() {
    auto& link = ServerTidewire::Instance();
    // Both listeners are in place before autoJoin, so that neither outcome can be missed.
    _joined = listen(&link, &ServerTidewire::onJoinRoom, &SignInRoad::askForUnits);
    listen(&link, &ServerTidewire::onJoinRoomError, [this](const QString& error) { _wait->fail(error); });
    _wait->expect("the join");
    link.autoJoin();
}

void SignInRoad::askForUnits() {
    // Later room joins on the same link must not ask for the units again.
    disconnect(_joined);
    onMessage("rCM", [](const Fields& message) {
        applyMoneyUnits(message);
        Root::switchState(StateId::PreloaderState);
    });
    _wait->expect("gCM");
    sendToZone("gCM");
}
