/*
 * Moves the player to another zone in one timed attempt: log out if needed, log in, then join a
 * room, each step started by the answer to the one before. Timer, connections and callbacks are
 * tied to the attempt object, so dropping it in finish silences whatever is still pending. The
 * target and callbacks from setup have to be in place before init.
 */
#include "services/State_SwitchZone.h"

#include "services/Kernel.h"
#include "services/ServerTidewire.h"
#include "services/session/SessionManager.h"

namespace {
constexpr qint64 SWITCH_LIMIT_MS = 15'000;
}

void State_SwitchZone::setup(const QString& zoneName, int roomId, Callback onSwitchOK, Callback onSwitchKO) {
    _zoneName = zoneName;
    _roomId = roomId;
    _onSwitchOK = std::move(onSwitchOK);
    _onSwitchKO = std::move(onSwitchKO);
}

void State_SwitchZone::init() {
    _attempt = std::make_unique<QObject>();
    auto& link = ServerTidewire::Instance();
    Kernel::wallClock().once(_attempt.get(), SWITCH_LIMIT_MS, [this] { finish(_onSwitchKO); });

    // When the session itself ends, the player is told that and nothing else.
    connect(&link, &ServerTidewire::sessionEnded, _attempt.get(), [this] { finish({}); });

    // After a refused login there is no zone to log out of.
    if (link.isLoggedIn())
        link.logout(_attempt.get(), [this] { logIn(); });
    else
        logIn();
}

void State_SwitchZone::logIn() {
    const auto& session = SessionManager::Instance();
    ServerTidewire::Instance().login(
        _attempt.get(), _zoneName, session.userId(), session.zonePassword(), [this] { join(); },
        [this](const QString&) { finish(_onSwitchKO); });
}

void State_SwitchZone::join() {
    auto& link = ServerTidewire::Instance();
    connect(&link, &ServerTidewire::onJoinRoom, _attempt.get(), [this] { finish(_onSwitchOK); });
    connect(&link, &ServerTidewire::onJoinRoomError, _attempt.get(), [this] { finish(_onSwitchKO); });
    // Zero leaves the choice to the server, and a negative id fails once the list has come.
    if (_roomId == 0)
        return link.autoJoin();

    const auto joinRoom = [this, &link] { _roomId > 0 ? link.joinRoom(_roomId) : finish(_onSwitchKO); };
    // Single-shot, as a later list update would otherwise join again.
    connect(&link, &ServerTidewire::onRoomListUpdate, _attempt.get(), joinRoom, Qt::SingleShotConnection);
    link.requestRoomList();
}

// The outcome is passed by value and the attempt ends first, so the callback can start another
// switch undisturbed.
void State_SwitchZone::finish(Callback outcome) {
    _attempt.reset();
    call(std::move(outcome));
}
