/*
 * Keeps track of who is in a room and tells them of arrivals, departures, talk and changed
 * variables in JSON frames. A room with a table also reports the comings and goings of real users
 * to it, but not those of bots. The list of users and each user's room pointer must agree, so
 * enter and leave change both.
 */
#include "sandbox/world/Room.h"

#include "sandbox/table/Table.h"
#include "sandbox/world/RoomHost.h"

namespace sandbox {

Room::Room(int id, int zone) : _id(id), _zone(zone) {}

Room::Room(World& world, int id, int zone, const TableSettings& settings) : Room(id, zone) {
    // The table is built on the host, so the host comes first; as the later member, the table is
    // also destroyed first.
    _host = std::make_unique<RoomHost>(world, *this, settings.seats);
    _table = std::make_unique<Table>(settings, *_host);
}

// Defined here because the unique_ptr members need the complete RoomHost and Table types to delete
// them.
Room::~Room() = default;

QJsonObject Room::toJson() const {
    constexpr int lobbyCapacity = 10'000;
    return {{"id", _id},
            {"name", _table ? _table->settings().name : "Lobby"},
            {"users", _table ? _table->seatedCount() : _users.size()},
            {"maxUsers", _table ? _table->settings().seats : lobbyCapacity},
            {"limbo", !_table},
            {"game", _table != nullptr},
            {"vars", sandbox::toJson(_variables)}};
}

void Room::enter(User& user) {
    if (user.room)
        user.room->leave(user);
    // Sent before the user is added, so the newcomer does not get it and learns who is present
    // from "joined" instead.
    broadcast({{"t", "userEnter"}, {"room", _id}, {"user", user.toJson()}});
    _users << &user;
    user.room = this;
    if (user.account.bot)
        return;

    QJsonArray users;
    for (const User* present : std::as_const(_users))
        users.append(present->toJson());
    user.sendFrame({{"t", "joined"}, {"room", toJson()}, {"users", users}});
    // Told last, so whatever the table sends the user follows the "joined" frame.
    if (_table)
        _table->userEntered(user.id);
}

void Room::leave(User& user) {
    if (_table && !user.account.bot)
        _table->userLeft(user.id);
    _users.removeOne(&user);
    // Cleared before setVariables, so dropping item_id is not broadcast to this room.
    user.room = nullptr;
    user.setVariables({{"item_id", {}}}); // A gift stays at the table where it was given.
    broadcast({{"t", "userLeave"}, {"room", _id}, {"user", user.id}});
}

void Room::say(int user, const QString& text) const {
    broadcast({{"t", "said"}, {"room", _id}, {"user", user}, {"text", text}});
}

void Room::setVariables(const TableVariables& changes) {
    merge(_variables, changes);
    broadcast({{"t", "roomVars"}, {"room", _id}, {"vars", sandbox::toJson(changes)}});
}

void Room::broadcast(const QJsonObject& frame) const {
    for (const User* user : _users)
        user->sendFrame(frame);
}

} // namespace sandbox
