/*
 * Keeps a copy of the own player's record, fed by two server messages: "rPD" replaces it whole,
 * "rPU" changes a few of its fields. `init` ties the listeners and the poll to `_running`, then
 * asks for the record. Dropping that object in `reset` ends them together, so `init` must run
 * again before anything is refreshed.
 */
#include "services/UsersData.h"

#include "core/Log.h"
#include "services/Kernel.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"

namespace {
constexpr qint64 POLL_MS = 60'000;
}

PlayerRecord PlayerRecord::read(const Fields& message) {
    const Fields record = message.split(2, u';');
    // Designated initializers must follow the member order of `PlayerRecord`, which is why index
    // 15 stands before 11.
    return {.name = record.text(0),
            .chips = record.number(1),
            .experience = record.number(3),
            .level = record.integer(4),
            .levelSent = record.text(4),
            .levelGained = record.number(6),
            .levelSpan = record.number(7),
            .levelStart = record.number(15),
            .eliteExpiry = record.number(11),
            .dayPassExpiry = record.number(12),
            .chatBlocked = record.integer(13) != 0,
            .dbid = record.text(14)};
}

UsersData::UsersData() : Singleton("UsersData is a singleton, please call Instance instead") {
    debugLog("3: Userdata reinit");
    connect(&ServerTidewire::Instance(), &ServerTidewire::forgotten, this, &UsersData::reset);
}

void UsersData::init() {
    if (_running)
        return;
    _running = std::make_unique<QObject>();
    auto& link = ServerTidewire::Instance();
    connect(&link, &ServerTidewire::onExtensionResponse, _running.get(), [this](const Fields& m) { onMessage(m); });
    connect(&link, &ServerTidewire::onConnectionLost, _running.get(), [this] { onConnectionLost(); });
    Kernel::wallClock().every(_running.get(), POLL_MS, [this] {
        refreshCash();
        refreshEliteExpire();
    });
    link.sendExtMessage(ZONE_EXT, "gPD");
}

void UsersData::refreshCash() {
    ServerTidewire::Instance().sendExtMessage(ZONE_EXT, "gPC");
}

void UsersData::refreshEliteExpire() {
    ServerTidewire::Instance().sendExtMessage(ZONE_EXT, "gPE");
}

bool UsersData::getEliteStatus() const {
    // Whole seconds are compared: at 5'999 ms the clock counts as 5, so an expiry of 6 still holds
    // and one of 5 has passed.
    const qint64 seconds = Kernel::wallClock().epochMs() / 1000;
    return _own.eliteExpiry > static_cast<double>(seconds) || _own.dayPassExpiry > static_cast<double>(seconds);
}

void UsersData::onMessage(const Fields& message) {
    if (message.command() == "rPU") {
        applyUpdate(message.split(2, u':'));
        emit refresh();
    } else if (message.command() == "rPD") {
        const PlayerRecord record = PlayerRecord::read(message);
        // A record with another player's id must not replace the own one.
        if (record.dbid != ServerTidewire::Instance().getMyUserName())
            return;
        _own = record;
        emit refresh();
    }
}

// The values after the colon are split again at semicolons. "xp:a;7;b;30;120" sets level 7, gained
// 30 and span 120, a progress of 0.25. `experience`, `levelSent` and `levelStart` keep what the
// last full record gave.
void UsersData::applyUpdate(const Fields& update) {
    const QString kind = update.text(0);
    const Fields values = update.split(1, u';');
    if (kind == "cash") {
        _own.chips = update.number(1);
    } else if (kind == "xp") {
        _own.level = values.integer(1);
        _own.levelGained = values.number(3);
        _own.levelSpan = values.number(4);
    } else if (kind == "elite_expires") {
        _own.eliteExpiry = values.number(0);
        _own.dayPassExpiry = values.number(1);
    }
}

void UsersData::onConnectionLost() {
    // The reset comes first, so listeners of `disconnected` already find the record empty.
    reset();
    if (RunState::Instance().loadedBefore)
        emit disconnected();
    else
        RunState::Instance().disconnectedWhileLoading = true;
}

void UsersData::reset() {
    _running.reset();
    _own = {};
}
