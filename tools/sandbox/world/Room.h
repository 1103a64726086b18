#pragma once

#include "sandbox/table/TableSettings.h"
#include "sandbox/world/User.h"

namespace sandbox {

class RoomHost;
class Table;
class World;

/// A zone's lobby, or a room with a poker table in it.
class Room {
public:
    /// The lobby of the zone.
    Room(int id, int zone);
    Room(World& world, int id, int zone, const TableSettings& settings);
    ~Room();

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int zone() const { return _zone; }
    /// Null in a lobby.
    [[nodiscard]] Table* table() const { return _table.get(); }
    [[nodiscard]] QJsonObject toJson() const;

    /// Takes the user out of the room they are in and into this one.
    void enter(User& user);
    void leave(User& user);
    void say(int user, const QString& text) const;
    void setVariables(const TableVariables& changes);
    void broadcast(const QJsonObject& frame) const;

private:
    int _id;
    int _zone;
    QList<User*> _users;
    TableVariables _variables;
    std::unique_ptr<RoomHost> _host;
    std::unique_ptr<Table> _table;
};

} // namespace sandbox
