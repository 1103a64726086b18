/*
 * Builds the rooms of all zones at the start and tracks who is logged in. logIn enters a user in
 * _users by user id and in _userByAccount by account id; logOut must clear both, as the second
 * holds pointers into the first. Those pointers stay valid while others come and go because
 * std::map does not move its elements.
 */
#include "sandbox/world/World.h"

#include "sandbox/world/Room.h"
#include "sandbox/world/Zones.h"

#include <QDateTime>

namespace sandbox {
namespace {

// Far from every database id, so that a client that confuses the two is found out.
constexpr int userIdBase = 50'000;
// Zone 2 has its lobby at 200 and its tables from 201 to 299; a hundredth table would take 300,
// the lobby id of zone 3.
constexpr int roomIdsPerZone = 100;

// Both halves of the seed are used, so the upper 32 bits count too.
QRandomGenerator seeded(quint64 seed) {
    const quint32 halves[] = {static_cast<quint32>(seed), static_cast<quint32>(seed >> 32)};
    return {halves};
}

} // namespace

// Members are initialised in the order of their declaration, so options is filled before the
// clock, the generator and the accounts read it. A startTime of 0 means the current time.
World::World(Options settings)
    : options(std::move(settings)), clock(options.startTime ? options.startTime : QDateTime::currentMSecsSinceEpoch()),
      random(seeded(options.seed)), accounts(options, clock), _lastUserId(userIdBase), _idleBots(accounts.bots()) {
    for (const Zone& zone : zones()) {
        int id = zone.number * roomIdsPerZone;
        _rooms[id] = std::make_unique<Room>(id, zone.number);
        for (const TableSettings& table : zone.tables) {
            ++id;
            _rooms[id] = std::make_unique<Room>(*this, id, zone.number, table);
        }
    }
}

World::~World() = default;

void World::save() {
    const QString failure = "the accounts cannot be saved";
    // A failure that repeats on later saves is listed once.
    if (!accounts.save() && !errors.contains(failure))
        errors << failure;
}

QString World::newToken() {
    // Drawn from the system's generator, so tokens do not repeat with the seed or use up numbers
    // from random.
    return QString::number(QRandomGenerator::system()->generate64());
}

User& World::logIn(Account& account, int zone, User::Outlet outlet) {
    const int id = ++_lastUserId;
    const TableVariables variables = {{"realName", account.name},
                                      {"level", account.level().number},
                                      {"vip_active", account.isVip(clock.seconds()) ? 1 : 0},
                                      {"flag", account.flag}};
    User& user = _users.emplace(id, User{id, account, zone, std::move(outlet), variables}).first->second;
    _userByAccount.insert(account.id, &user);
    return user;
}

User& World::logInBot(int zone) {
    // An idle bot account is used again before a new one is created.
    return logIn(_idleBots.isEmpty() ? accounts.addBot() : *_idleBots.takeFirst(), zone);
}

void World::logOut(User& user) {
    if (user.room)
        user.room->leave(user);
    if (user.account.bot)
        _idleBots << &user.account;
    _userByAccount.remove(user.account.id);
    // This destroys the user, so it comes last, and the caller's reference is invalid afterwards.
    _users.erase(_users.find(user.id));
}

User* World::user(int id) {
    const auto found = _users.find(id);
    return found == _users.end() ? nullptr : &found->second;
}

Room* World::room(int id) const {
    const auto found = _rooms.find(id);
    return found == _rooms.end() ? nullptr : found->second.get();
}

// _rooms is ordered by id and a lobby has the lowest id of its zone, which is what puts it first.
QList<Room*> World::roomsOf(int zone) const {
    QList<Room*> rooms;
    for (const auto& [id, room] : _rooms)
        if (room->zone() == zone)
            rooms << room.get();
    return rooms;
}

} // namespace sandbox
