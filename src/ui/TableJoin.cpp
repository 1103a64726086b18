#include "ui/TableJoin.h"

#include "core/Log.h"
#include "services/Kernel.h"
#include "services/ServerTidewire.h"
#include "services/State_SwitchZone.h"
#include "ui/Root.h"
#include "ui/popups/Notice.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr qint64 JOIN_LIMIT_MS = 15'000;
const QString JOIN_FAILED = "THE TABLE COULD NOT BE JOINED";
const QString SWITCH_FAILED = "THOSE TABLES ARE NOT AVAILABLE RIGHT NOW";

void runSwitch(QObject* move, const QString& zone, int roomId, Callback onOK, Callback onKO) {
    auto* zoneSwitch = new State_SwitchZone(move);
    zoneSwitch->setup(zone, roomId, std::move(onOK), std::move(onKO));
    zoneSwitch->init();
}

} // namespace

TableJoin::TableJoin() {
    // The end of the session brings its own popup, which a new lobby would sweep away.
    connect(&ServerTidewire::Instance(), &ServerTidewire::sessionEnded, this, &TableJoin::abandon);
}

void TableJoin::join(int roomId) {
    TableJoin& self = Instance();
    auto& link = ServerTidewire::Instance();
    QObject* move = self.begin();
    emit self.leaving();

    connect(&link, &ServerTidewire::onJoinRoom, move, [&self, &link, roomId] {
        // The way back from the last table may be confirmed only now.
        if (!link.getActiveRoom().limbo || link.getActiveRoomId() == roomId)
            self.showTable();
    });
    connect(&link, &ServerTidewire::onJoinRoomError, move, [&self](const QString& error) {
        debugLog("ROOMLISTCONTAINER: FAILED joining room: " + error);
        self.recover(JOIN_FAILED);
    });
    Kernel::wallClock().once(move, JOIN_LIMIT_MS, [&self] { self.recover(JOIN_FAILED); });
    link.joinRoom(roomId);
}

void TableJoin::join(const QString& zone, int roomId) {
    TableJoin& self = Instance();
    QObject* move = self.begin();
    emit self.leaving();
    const auto onFailure = [&self] {
        debugLog("switch failed!");
        self.recover(JOIN_FAILED);
    };
    runSwitch(
        move, zone, roomId, [&self] { self.showTable(); }, onFailure);
}

void TableJoin::switchZone(const QString& zone) {
    TableJoin& self = Instance();
    const auto onArrival = [&self] {
        self.abandon();
        emit self.zoneChanged();
    };
    runSwitch(self.begin(), zone, 0, onArrival, [&self] { self.recover(SWITCH_FAILED); });
}

void TableJoin::turnedOutBad(const QString& message) {
    Instance().recover(message);
}

QObject* TableJoin::begin() {
    abandon();
    return _move = new QObject(this);
}

void TableJoin::abandon() {
    delete _move;
}

void TableJoin::showTable() {
    if (ServerTidewire::Instance().getActiveRoom().limbo)
        return recover(JOIN_FAILED);
    abandon();
    Root::switchState(StateId::RoomState);
}

void TableJoin::recover(const QString& message) {
    auto& link = ServerTidewire::Instance();
    if (!link.isLoggedIn()) {
        // The link still names the last zone that let us in. If that one refuses too, only a reconnection helps.
        QObject* move = begin();
        emit leaving();
        const auto giveUp = [this, &link] {
            abandon();
            link.disconnectUser();
        };
        return runSwitch(
            move, link.currentZone(), 0, [this, message] { showLobby(message); }, giveUp);
    }
    // Also when we seem to be there already: a join that timed out may still go through.
    if (link.getRoomList().isEmpty())
        link.autoJoin();
    else
        link.backToLobby();
    showLobby(message);
}

void TableJoin::showLobby(const QString& message) {
    abandon();
    Root::switchState(StateId::LobbyState);
    constexpr int FONT_SIZE = 22;
    PopupManager::open<State_IncomingMessage>(message, "WARNING", Callback(), FONT_SIZE);
}
