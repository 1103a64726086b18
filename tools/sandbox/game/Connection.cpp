/*
 * Turns the JSON text frames of one WebSocket into calls on the world, its rooms and their tables,
 * and carries the answers back. A frame goes from receive() through dispatch(), which picks a
 * handler by its type; a handler that finds the frame malformed throws a Violation, which
 * receive() records as an error while the link stays open. The login lives in _user, which logIn()
 * sets, leaveZone() clears and dispatch() checks before it runs a handler that needs it.
 */
#include "sandbox/game/Connection.h"

#include "sandbox/game/GameServer.h"
#include "sandbox/table/Table.h"
#include "sandbox/world/Room.h"
#include "sandbox/world/World.h"
#include "sandbox/world/Zones.h"
#include "sandbox/zone/Commands.h"

#include <QJsonDocument>
#include <QWebSocket>

namespace sandbox {
namespace {

constexpr quint64 maxFrameBytes = 64 * 1024;
constexpr int currentRoom = -1;

// A missing key reads as Undefined, which matches none of the types asked for, so absence and a
// wrong type both throw.
QJsonValue member(const QJsonObject& frame, const QString& key, QJsonValue::Type type) {
    if (frame[key].type() != type)
        throw Violation{key + " is missing or of the wrong type"};
    return frame[key];
}

QString text(const QJsonObject& frame, const QString& key) {
    return member(frame, key, QJsonValue::String).toString();
}

int roomId(const QJsonObject& frame) {
    return member(frame, "room", QJsonValue::Double).toInt();
}

// An unknown id, a bot and a wrong password get the same answer; a ban is told to those who gave
// the right password.
std::optional<QString> refusalOf(const Account* account, const QString& password) {
    if (!account || account->bot || account->password != password)
        return "invalid login";
    if (account->banned)
        return "banned user";
    return std::nullopt;
}

} // namespace

Connection::Connection(World& world, GameServer& server, QWebSocket* socket)
    : QObject(&server), _world(world), _server(server), _socket(socket) {
    socket->setParent(this);
    socket->setMaxAllowedIncomingMessageSize(maxFrameBytes);
    connect(socket, &QWebSocket::textMessageReceived, this, &Connection::receive);
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this] { _world.errors << "a binary frame"; });
    // Queued, because a failed write reports the loss in the middle of a broadcast.
    connect(socket, &QWebSocket::disconnected, this, &Connection::close, Qt::QueuedConnection);
}

void Connection::send(const QJsonObject& frame) {
    const Sandbox::FrameFilter filter = _server.faults.filter;
    for (const QString& text : filter ? filter(jsonText(frame)) : QStringList{jsonText(frame)})
        write(text);
}

void Connection::write(const QString& text) {
    if (!_socket->isValid())
        return;
    _socket->sendTextMessage(text);
    _socket->flush();
}

void Connection::close() {
    // The signals are cut first, so that aborting the socket does not queue a second close().
    _socket->disconnect(this);
    _socket->abort();
    leaveZone();
    _world.save();
    // Deferred, because callers such as GameServer::drop() still hold pointers to this object.
    deleteLater();
}

void Connection::receive(const QString& text) {
    // Text that is not a JSON object becomes an empty frame, which dispatch() rejects as unknown.
    const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
    try {
        dispatch(frame);
    } catch (const Violation& violation) {
        _world.errors << QString("\"%1\": %2").arg(frame["cmd"].toString(frame["t"].toString()), violation.what);
    }
    _world.save();
}

void Connection::dispatch(const QJsonObject& frame) {
    using Handler = void (Connection::*)(const QJsonObject&);
    static const QHash<QString, Handler> handlers = {
        {"login", &Connection::logIn},       {"logout", &Connection::logOut}, {"rooms", &Connection::listRooms},
        {"autojoin", &Connection::autoJoin}, {"join", &Connection::join},     {"say", &Connection::say},
        {"ext", &Connection::callExtension}};

    const QString type = frame["t"].toString();
    const Handler handler = handlers.value(type);
    if (!handler)
        throw Violation{"unknown frame"};
    // Set before the check, so the login frame itself passes, and a refused login counts too.
    _triedLogin |= type == "login";
    if (!_triedLogin)
        throw Violation{"sent before any login"};

    const QSet<QString>& ignored = _server.faults.ignored;
    if (ignored.contains(type) || ignored.contains(frame["cmd"].toString()))
        return;
    // Without a login the other requests are dropped in silence; their handlers use _user without
    // checking it.
    if (_user || type == "login" || type == "logout")
        (this->*handler)(frame);
}

void Connection::logIn(const QJsonObject& frame) {
    const QString name = text(frame, "user");
    const auto zone = std::ranges::find(zones(), text(frame, "zone"), &Zone::name);
    Account* account = _world.accounts.find(name);

    auto refusal = refusalOf(account, text(frame, "password"));
    if (zone == zones().end()) {
        refusal = "unknown zone";
        _world.errors << "\"login\": unknown zone";
    }
    // The exchange empties the fault, so it spoils one login and overrides whatever the checks
    // found.
    if (_server.faults.loginRefusal)
        refusal = std::exchange(_server.faults.loginRefusal, {});
    // The old login ends even when the new one is refused. It also leaves _user null, so the loop
    // below passes over this connection.
    leaveZone();
    if (refusal)
        return send(extensionFrame(fields("logKO", currentRoom, *refusal, name)));

    // One account has one login: an older connection is told and loses its zone, but its socket
    // stays open.
    for (Connection* other : _server.connections()) {
        if (other->_user && &other->_user->account == account) {
            other->_user->send("nUL");
            other->leaveZone();
        }
    }
    _user = &_world.logIn(*account, zone->number, [this](const QJsonObject& answer) { send(answer); });
    _user->send("logOK", fields(_user->id, account->id, zone->name));
}

void Connection::logOut(const QJsonObject&) {
    leaveZone();
    send({{"t", "logout"}});
}

void Connection::listRooms(const QJsonObject&) {
    QJsonArray rooms;
    for (const Room* room : _world.roomsOf(_user->zone))
        rooms.append(room->toJson());
    send({{"t", "rooms"}, {"rooms", rooms}});
}

void Connection::autoJoin(const QJsonObject&) {
    enter(_world.roomsOf(_user->zone).first());
}

void Connection::join(const QJsonObject& frame) {
    member(frame, "spectator", QJsonValue::Bool);
    enter(_world.room(roomId(frame)));
}

void Connection::say(const QJsonObject& frame) {
    const QString line = text(frame, "text");
    if (isForCurrentRoom(frame) && !_user->account.chatBlocked)
        _user->room->say(_user->id, line);
}

void Connection::callExtension(const QJsonObject& frame) {
    const QString extension = text(frame, "ext");
    const QString command = text(frame, "cmd");
    const QJsonValue params = frame["params"];
    const bool forCurrentRoom = isForCurrentRoom(frame);
    if (text(frame, "type") != "xml" || !(params.isObject() || params.isNull()))
        throw Violation{"type must be \"xml\" and params an object or null"};

    // Zone commands run wherever the user is; table commands need the current room to have a
    // table. Other pkExt commands are dropped, unless the client has not yet been at a table and
    // the command is not sCR.
    if (extension == "pkLogin")
        zone::handle(command, {_world, *_user, params.toObject()});
    else if (extension != "pkExt")
        throw Violation{"unknown extension"};
    else if (forCurrentRoom && _user->room->table())
        _user->room->table()->handle(_user->id, command, params.toObject());
    else if (!_wasAtTable && command != "sCR")
        throw Violation{"sent away from a table"};
}

void Connection::enter(Room* room) {
    // Taken out before the room is checked, so an attempt to enter a missing room uses up the
    // fault as well.
    auto refusal = std::exchange(_server.faults.joinRefusal, {});
    if (!refusal && (!room || room->zone() != _user->zone))
        refusal = "no such room";
    if (refusal)
        return send({{"t", "joinError"}, {"error", *refusal}});
    _wasAtTable |= room->table() != nullptr;
    room->enter(*_user);
}

void Connection::leaveZone() {
    // Cleared before the world logs the user out, so code that runs during the logout already sees
    // no login, and a second call does nothing.
    if (User* user = std::exchange(_user, nullptr))
        _world.logOut(*user);
}

bool Connection::isForCurrentRoom(const QJsonObject& frame) const {
    const int id = roomId(frame);
    return _user->room && (id == currentRoom || id == _user->room->id());
}

} // namespace sandbox
