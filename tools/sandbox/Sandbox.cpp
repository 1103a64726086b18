/*
 * Joins one World, a web server and a game server that both work on it, and gives callers a single
 * handle on all three. Most calls are passed straight to the part that owns the data. The calls
 * that set up ignored frames, refusals, filters and web faults only record them in the servers'
 * faults and send nothing themselves. State that changes through createGuest(), or through an
 * advance() that calls for it, is saved on the spot.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/game/GameServer.h"
#include "sandbox/web/WebServer.h"
#include "sandbox/world/Room.h"
#include "sandbox/world/World.h"

namespace sandbox {

struct Sandbox::Servers {
    explicit Servers(Options options) : world(std::move(options)) {
        // A WebSocket opened through the web server ends up in the same game as one made to the
        // game port. The loop empties the queue of waiting connections, and release() gives up the
        // web server's ownership, so adopt() has to take it over.
        QObject::connect(&web, &WebServer::newWebSocketConnection, &game, [this] {
            while (web.hasPendingWebSocketConnections())
                game.adopt(web.nextPendingWebSocketConnection().release());
        });
    }

    // The order matters: both servers are built from the world, so it comes first and is destroyed
    // last.
    World world;
    WebServer web{world};
    GameServer game{world};
};

Sandbox::Sandbox(Options options) : _servers(std::make_unique<Servers>(std::move(options))) {}

Sandbox::~Sandbox() {
    // The body runs before _servers is destroyed, so the connections are cut while the world and
    // both servers still exist.
    drop();
}

quint16 Sandbox::gamePort() const {
    return _servers->game.port();
}

QString Sandbox::baseUrl() const {
    return _servers->world.baseUrl;
}

void Sandbox::advance(qint64 ms) {
    // The clock's answer decides whether the world is written; a step that returns false leaves
    // saving to a later call.
    if (_servers->world.clock.advance(ms))
        _servers->world.save();
}

qint64 Sandbox::now() const {
    return _servers->world.clock.now();
}

QStringList Sandbox::errors() const {
    return _servers->world.errors;
}

QStringList Sandbox::takeErrors() {
    return std::exchange(_servers->world.errors, {});
}

QList<WebRequest> Sandbox::webRequests() const {
    return _servers->web.requests();
}

void Sandbox::push(const QStringList& message) {
    _servers->game.push(message);
}

void Sandbox::pushFrame(const QString& frame) {
    _servers->game.pushFrame(frame);
}

void Sandbox::drop() {
    _servers->game.drop();
}

void Sandbox::ignore(const QString& frameOrCommand, bool ignored) {
    if (ignored)
        _servers->game.faults.ignored.insert(frameOrCommand);
    else
        _servers->game.faults.ignored.remove(frameOrCommand);
}

void Sandbox::refuseNextLogin(const QString& reason) {
    _servers->game.faults.loginRefusal = reason;
}

void Sandbox::refuseNextJoin(const QString& error) {
    _servers->game.faults.joinRefusal = error;
}

void Sandbox::blockGamePort(bool blocked) {
    _servers->game.setListening(!blocked);
}

// Shares the table of faults with failWeb(), so unblocking also lifts an answer or a stall that
// was set for the fallback path.
void Sandbox::blockFallback(bool blocked) {
    if (blocked)
        failWeb(WebServer::fallbackPath);
    else
        restoreWeb(WebServer::fallbackPath);
}

void Sandbox::setFrameFilter(FrameFilter filter) {
    _servers->game.faults.filter = std::move(filter);
}

void Sandbox::answerMoneyUnits(const QStringList& fields) {
    _servers->world.moneyUnits = fields;
}

void Sandbox::overrideWeb(const QString& path, int status, const QByteArray& body) {
    _servers->web.faults.insert(path, {WebFault::Answer, {body, "text/plain", status}});
}

void Sandbox::failWeb(const QString& path) {
    _servers->web.faults.insert(path, {WebFault::Cut, {}});
}

void Sandbox::hangUpWeb(const QString& path) {
    _servers->web.faults.insert(path, {WebFault::HangUp, {}});
}

void Sandbox::stallWeb(const QString& path) {
    _servers->web.faults.insert(path, {WebFault::Stall, {}});
}

// Expects the path as it was given when the fault was set, with its "*" if it had one.
void Sandbox::restoreWeb(const QString& path) {
    _servers->web.faults.remove(path);
}

int Sandbox::stalledRequests() const {
    return _servers->web.stalledRequests();
}

Credentials Sandbox::createGuest(const QString& name) {
    World& world = _servers->world;
    // No id is passed, so addPlayer() picks a free one. The new token becomes the password, which
    // the caller gets back with the id.
    const Account& guest = world.accounts.addPlayer(name, world.newToken());
    world.save();
    return {guest.id, guest.password};
}

Account* Sandbox::account(const QString& id) {
    return _servers->world.accounts.find(id);
}

QStringList Sandbox::playerIds() const {
    return idsOf(_servers->world.accounts.players());
}

QStringList Sandbox::botIds() const {
    return idsOf(_servers->world.accounts.bots());
}

Table* Sandbox::table(int roomId) {
    Room* room = _servers->world.room(roomId);
    return room ? room->table() : nullptr;
}

int Sandbox::roomOf(const QString& id) const {
    const User* user = _servers->world.userOf(id);
    // An account without a user and a user outside any room both give 0.
    return user && user->room ? user->room->id() : 0;
}

} // namespace sandbox
