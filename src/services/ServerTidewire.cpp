/*
 * Keeps the one connection to the game server and turns its events into signals and one-time
 * callbacks. Requests such as connect and login store their callbacks in the state and pass on to
 * the client; the answers arrive through the connections made in makeClient. Login results and
 * endings by the server are handled in onAnswer, and other string messages go out as
 * onExtensionResponse. After disconnectUser, extension messages are dropped until clearTidewire
 * replaces both the client and the state.
 */
#include "services/ServerTidewire.h"

#include "core/Log.h"
#include "platform/game/GameClient.h"
#include "services/Kernel.h"

ServerTidewire::ServerTidewire() {
    // Connected before any other object can listen. Qt calls slots in the order of connection, so
    // sessionEnded goes out ahead of the other handlers of these signals.
    for (const auto ending : {&ServerTidewire::onConnectionLost, &ServerTidewire::loggedInElsewhere,
                              &ServerTidewire::maintenanceStarted, &ServerTidewire::forgotten})
        QObject::connect(this, ending, this, &ServerTidewire::sessionEnded);
    makeClient();
}

void ServerTidewire::makeClient() {
    _client = new GameClient(Kernel::wallClock(), Config::get().BASE_URL);
    _client->setParent(this);
    // Each connection has this object as its receiver, which is what lets clearTidewire cut them
    // all with two disconnect calls.
    const auto on = [this](auto* sender, auto signal, auto slot) { QObject::connect(sender, signal, this, slot); };

    GameSocket* socket = &_client->socket();
    on(socket, &GameSocket::opened, [this] {
        debugLog("connected");
        // The callback is taken out before it runs, so it runs once, and a new one that it stores
        // by connecting again is not wiped afterwards.
        call(std::exchange(_state.onConnectOK, {}));
    });
    on(socket, &GameSocket::failed, [this] {
        debugLog("connection failed");
        call(std::exchange(_state.onConnectKO, {}));
    });
    on(socket, &GameSocket::lost, &ServerTidewire::reportLoss);
    on(socket, &GameSocket::sent, &ServerTidewire::frameSent);

    on(_client, &GameClient::loggedOut, [this] {
        _state.loggedIn = false;
        call(std::exchange(_state.onLogoutOK, {}));
    });
    on(_client, &GameClient::extensionResponse, &ServerTidewire::onAnswer);
    on(_client, &GameClient::roomListUpdated, &ServerTidewire::onRoomList);
    on(_client, &GameClient::joined, &ServerTidewire::onJoinRoom);
    on(_client, &GameClient::joinFailed, &ServerTidewire::onJoinRoomError);
    on(_client, &GameClient::publicMessage, &ServerTidewire::onPublicMessage);
    on(_client, &GameClient::userVariablesUpdated, &ServerTidewire::onUserVariablesUpdate);
    on(_client, &GameClient::roomVariablesUpdated, &ServerTidewire::onRoomVariablesUpdate);
}

void ServerTidewire::clearTidewire() {
    // The signals are cut before the socket closes, so that closing reports nothing. The client is
    // deleted later because this call may come from one of its own signals.
    _client->disconnect(this);
    _client->socket().disconnect(this);
    _client->socket().close();
    _client->deleteLater();
    // State and client are fresh before the signal goes out, so listeners find no login and no
    // pending callbacks.
    _state = {};
    makeClient();
    emit forgotten();
}

void ServerTidewire::connect(QObject* owner, const QString& ip, quint16 port, Callback onConnectOK,
                             Callback onConnectKO) {
    _state.onConnectOK = whileAlive(owner, std::move(onConnectOK));
    _state.onConnectKO = whileAlive(owner, std::move(onConnectKO));
    _client->connectTo(ip, port);
}

void ServerTidewire::login(QObject* owner, const QString& zone, const QString& user, const QString& password,
                           Callback onLoginOK, std::function<void(const QString&)> onLoginKO) {
    _state.onLoginOK = whileAlive(owner, std::move(onLoginOK));
    _state.onLoginKO = whileAlive(owner, std::move(onLoginKO));
    _client->login(zone, user, password);
}

void ServerTidewire::logout(QObject* owner, Callback onLogoutOK) {
    _state.onLogoutOK = whileAlive(owner, std::move(onLogoutOK));
    _client->logout();
}

void ServerTidewire::disconnectUser() {
    // The flag stays set until clearTidewire, so repeated calls do nothing.
    if (std::exchange(_state.disconnected, true))
        return;
    debugLog("disconnected user: " + _state.myUserName);
    const bool wasOpen = _client->socket().isOpen();
    _client->socket().close();
    if (!wasOpen)
        return;
    // Later, like any other loss, and only if the connection has not been forgotten by then.
    const auto report = [this, client = _client] {
        if (client == _client)
            reportLoss();
    };
    // Queued on the client itself, so the report is also dropped if the client is deleted first.
    QMetaObject::invokeMethod(_client, report, Qt::QueuedConnection);
}

void ServerTidewire::reportLoss() {
    // The first report clears the flag, so a loss noticed by the socket and by disconnectUser is
    // announced once.
    if (std::exchange(_state.reportsLoss, false))
        emit onConnectionLost();
}

void ServerTidewire::sendExtMessage(const QString& xtName, const QString& cmd,
                                    const std::optional<QVariantMap>& paramObj, const QString& type, int roomId) {
    if (_state.disconnected)
        return;
    // An empty map still travels as an empty object; only an absent one becomes null.
    _client->sendExtension(xtName, cmd, paramObj ? QJsonObject::fromVariantMap(*paramObj) : QJsonValue(), type, roomId);
}

void ServerTidewire::sendPublicMessage(const QString& message, int roomId) {
    _client->say(message, roomId);
}

void ServerTidewire::requestRoomList() {
    _client->requestRoomList();
}

void ServerTidewire::autoJoin() {
    _state.autoJoinPending = true;
    requestRoomList();
}

void ServerTidewire::joinRoom(int roomId) {
    _client->join(roomId, true);
}

void ServerTidewire::backToLobby() {
    const QList<Room>& rooms = getRoomList();
    // Without a room of that name in the list, the player stays where they are.
    if (const auto lobby = std::ranges::find(rooms, "Lobby", &Room::name); lobby != rooms.end())
        _client->join(lobby->id, false);
}

const QList<Room>& ServerTidewire::getRoomList() const {
    return _client->rooms();
}

const Room& ServerTidewire::getActiveRoom() const {
    return _client->activeRoom();
}

const UserList& ServerTidewire::getUserList() const {
    return _client->users();
}

bool ServerTidewire::isConnecting() const {
    return _client->socket().isOpening();
}

void ServerTidewire::onRoomList() {
    // Only the first list after autoJoin triggers the join; later updates are just announced.
    if (std::exchange(_state.autoJoinPending, false))
        _client->autoJoin();
    emit onRoomListUpdate();
}

void ServerTidewire::onAnswer(const QString& type, const QStringList& data) {
    if (type != "str")
        return;
    const Fields message(data);
    const QString command = message.command();
    if (command == "logOK") {
        // The state is filled in before the callback and the signal, so both can read the new user
        // and zone.
        _state.myUserId = message.integer(2);
        _state.myUserName = message.text(3);
        _state.zone = message.text(4);
        _state.loggedIn = true;
        // A login has one outcome, so the other callback goes. This happens before the call below,
        // which may start a login with callbacks of its own.
        _state.onLoginKO = {};
        debugLog("Successfully logged in as " + _state.myUserName);
        call(std::exchange(_state.onLoginOK, {}));
        emit loggedIn();
    } else if (command == "logKO") {
        _state.myUserName = message.text(3);
        _state.onLoginOK = {};
        debugLog("Zone login error; the following error occurred: " + message.text(2));
        call(std::exchange(_state.onLoginKO, {}), message.text(2));
    } else if (command == "nUL" || command == "rSD") {
        // Cleared before disconnecting, as the report queued there would otherwise add
        // onConnectionLost to the signal sent below.
        _state.reportsLoss = false;
        disconnectUser();
        emit(command == "nUL" ? loggedInElsewhere() : maintenanceStarted());
    } else {
        emit onExtensionResponse(message);
    }
}
