/*
 * Turns calls into JSON frames tagged by "t", and incoming frames into stored rooms, users and
 * signals. Whatever the socket receives goes through onFrame(), which picks a handler by the tag.
 * Handlers that change state do so before they emit, so a slot that reads rooms(), activeRoom() or
 * users() sees the frame's result. Ids missing from a frame read as -1, which matches no stored
 * room or user.
 */
#include "platform/game/GameClient.h"

#include "core/Log.h"
#include "platform/Address.h"

#include <QJsonArray>

namespace {

// A loopback host gets ws unless its URL was https, and any other host gets wss. The direct
// address from connectTo() has no scheme, so only the host decides there.
QUrl socketAddress(QUrl url) {
    url.setScheme(Address::isLoopback(url.host()) && url.scheme() != "https" ? "ws" : "wss");
    return url;
}

/// Applies a list of [name, value] pairs and returns the names in order. A null value deletes the variable.
QStringList apply(const QJsonValue& pairs, Variables& variables) {
    QStringList changed;
    for (const QJsonValue pair : pairs.toArray()) {
        const QString name = pair[0].toString();
        // An entry that is not an array yields an empty name as well and is skipped here.
        if (name.isEmpty())
            continue;
        // A pair without a second element reads as undefined, so ["seat"] deletes the variable
        // just as ["seat", null] does.
        if (const QJsonValue value = pair[1]; value.isNull() || value.isUndefined())
            variables.remove(name);
        else
            variables.set(name, Convert::jsonText(value));
        // Deleted names are reported too, and a name listed twice is reported twice.
        changed << name;
    }
    return changed;
}

Room readRoom(const QJsonValue& json) {
    Room room{.id = json["id"].toInt(-1),
              .name = Convert::jsonText(json["name"]),
              .userCount = json["users"].toInt(),
              .maxUsers = json["maxUsers"].toInt(),
              .limbo = json["limbo"].toBool(),
              .game = json["game"].toBool(),
              .vars = {}};
    apply(json["vars"], room.vars);
    return room;
}

void addUser(const QJsonValue& json, UserList& users) {
    User user{.id = json["id"].toInt(-1), .name = Convert::jsonText(json["name"]), .vars = {}};
    apply(json["vars"], user.vars);
    // An entry with the same id is replaced as a whole, so a user announced again does not keep
    // variables from before.
    if (user.id >= 0)
        users.insert(user.id, user);
}

} // namespace

// The base URL and "game" are joined as plain text, so the base has to end in a slash for "game"
// to be a path segment of its own.
GameClient::GameClient(WallClock& clock, const QString& webBaseUrl)
    : _socket(clock), _fallback(socketAddress(webBaseUrl + "game")) {
    connect(&_socket, &GameSocket::received, this, &GameClient::onFrame);
}

void GameClient::connectTo(const QString& host, quint16 port) {
    QUrl direct;
    direct.setHost(host);
    direct.setPort(port);
    // The order counts: the web address is tried only after the game port has failed or timed out.
    _socket.open({socketAddress(direct), _fallback});
}

void GameClient::login(const QString& zone, const QString& user, const QString& password) {
    _socket.send({{"t", "login"}, {"zone", zone}, {"user", user}, {"password", password}});
}

void GameClient::logout() {
    _socket.send({{"t", "logout"}});
}

void GameClient::requestRoomList() {
    _socket.send({{"t", "rooms"}});
}

void GameClient::autoJoin() {
    _socket.send({{"t", "autojoin"}});
}

void GameClient::join(int roomId, bool spectator) {
    _socket.send({{"t", "join"}, {"room", roomId}, {"spectator", spectator}});
}

void GameClient::say(const QString& text, int roomId) {
    _socket.send({{"t", "say"}, {"room", resolve(roomId)}, {"text", text}});
}

void GameClient::sendExtension(const QString& extension, const QString& command, const QJsonValue& params,
                               const QString& type, int roomId) {
    _socket.send({{"t", "ext"},
                  {"ext", extension},
                  {"cmd", command},
                  {"type", type},
                  {"room", resolve(roomId)},
                  {"params", params}});
}

void GameClient::onFrame(const QJsonObject& frame) {
    // Built once, on the first frame. For a missing or unknown tag value() returns a null member
    // pointer, which leads to the log line below.
    static const QHash<QString, void (GameClient::*)(const QJsonObject&)> handlers = {
        {"ext", &GameClient::onExtension},       {"logout", &GameClient::onLogout},
        {"rooms", &GameClient::onRooms},         {"joined", &GameClient::onJoined},
        {"joinError", &GameClient::onJoinError}, {"said", &GameClient::onSaid},
        {"userEnter", &GameClient::onUserEnter}, {"userLeave", &GameClient::onUserLeave},
        {"roomVars", &GameClient::onRoomVars},   {"userVars", &GameClient::onUserVars},
    };
    if (const auto handler = handlers.value(frame["t"].toString()))
        (this->*handler)(frame);
    else
        debugLog("3: dropped an unknown frame");
}

void GameClient::onExtension(const QJsonObject& frame) {
    QStringList data;
    for (const QJsonValue field : frame["data"].toArray())
        data << Convert::jsonText(field);
    emit extensionResponse(frame["type"].toString(), data);
}

void GameClient::onLogout(const QJsonObject&) {
    _rooms.clear();
    // A default room has the id -1, so isAboutActiveRoom() turns away late frames about the room
    // we have left.
    _activeRoom = {};
    _users.clear();
    emit loggedOut();
}

void GameClient::onRooms(const QJsonObject& frame) {
    _rooms.clear();
    for (const QJsonValue json : frame["rooms"].toArray()) {
        if (Room room = readRoom(json); room.id >= 0)
            _rooms << std::move(room);
    }
    emit roomListUpdated();
}

void GameClient::onJoined(const QJsonObject& frame) {
    Room room = readRoom(frame["room"]);
    // The check comes before any change, so a frame without a usable room leaves the current room
    // and its users as they were.
    if (room.id < 0)
        return emit joinFailed("The server named no room");
    // This is a copy apart from the one in _rooms, and _users describes this room alone, so the
    // former room's users go before the new ones are read.
    _activeRoom = std::move(room);
    _users.clear();
    for (const QJsonValue json : frame["users"].toArray())
        addUser(json, _users);
    emit joined();
}

void GameClient::onJoinError(const QJsonObject& frame) {
    emit joinFailed(Convert::jsonText(frame["error"]));
}

void GameClient::onSaid(const QJsonObject& frame) {
    // An unknown sender comes back as a default user with the id -1, and the message is then
    // dropped.
    const User sender = _users.value(frame["user"].toInt(-1));
    if (isAboutActiveRoom(frame) && sender.id >= 0)
        emit publicMessage(sender, Convert::jsonText(frame["text"]));
}

void GameClient::onUserEnter(const QJsonObject& frame) {
    if (isAboutActiveRoom(frame))
        addUser(frame["user"], _users);
}

void GameClient::onUserLeave(const QJsonObject& frame) {
    if (isAboutActiveRoom(frame))
        _users.remove(frame["user"].toInt(-1));
}

void GameClient::onRoomVars(const QJsonObject& frame) {
    // The listed copy and the active copy are updated separately. The active room may be missing
    // from the list, so neither update depends on the other.
    if (const auto listed = std::ranges::find(_rooms, frame["room"].toInt(-1), &Room::id); listed != _rooms.end())
        apply(frame["vars"], listed->vars);
    if (isAboutActiveRoom(frame))
        emit roomVariablesUpdated(apply(frame["vars"], _activeRoom.vars));
}

void GameClient::onUserVars(const QJsonObject& frame) {
    // No room is checked here: _users holds only the active room's users, and an id not among them
    // is ignored.
    const auto user = _users.find(frame["user"].toInt(-1));
    if (user == _users.end())
        return;
    const QStringList changed = apply(frame["vars"], user->vars);
    // The signal carries a copy, so its argument stays valid even if a slot causes _users to
    // change during delivery.
    emit userVariablesUpdated(User(*user), changed);
}

bool GameClient::isAboutActiveRoom(const QJsonObject& frame) const {
    // Comparing ids alone is not enough: in no room the active id is -1, and a frame that names no
    // room also reads as -1, so the two would match.
    return _activeRoom.id >= 0 && frame["room"].toInt(-1) == _activeRoom.id;
}
