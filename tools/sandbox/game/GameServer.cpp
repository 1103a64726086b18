/*
 * Takes TCP connections on the local host, has them upgraded to WebSockets and wraps each result
 * in a Connection. The Connections are QObject children of the server and no separate list is
 * kept: connections() searches the children, and pushes, drops and the destructor go through it.
 */
#include "sandbox/game/GameServer.h"

#include "sandbox/game/Connection.h"
#include "sandbox/world/Wire.h"
#include "sandbox/world/World.h"

#include <QTcpSocket>

namespace sandbox {

GameServer::GameServer(World& world) : _world(world), _port(world.options.gamePort) {
    connect(&_listener, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting sockets, so the queue is emptied.
        while (QTcpSocket* socket = _listener.nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            _handshakes.handleConnection(socket);
        }
    });
    connect(&_handshakes, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = _handshakes.nextPendingConnection())
            adopt(socket);
    });
    setListening(true);
}

// The connections go before the servers that their sockets came from.
GameServer::~GameServer() {
    // Left to ~QObject, they would outlive both server members.
    qDeleteAll(connections());
}

void GameServer::setListening(bool listening) {
    if (!listening) {
        _listener.close();
        return;
    }
    if (!_listener.isListening() && !_listener.listen(QHostAddress::LocalHost, _port))
        throw std::runtime_error(
            QString("The game server cannot use port %1: %2").arg(_port).arg(_listener.errorString()).toStdString());
    // Port 0 lets the system choose; keeping its choice makes a later restart use the same port.
    _port = _listener.serverPort();
}

void GameServer::adopt(QWebSocket* socket) {
    new Connection(_world, *this, socket);
}

void GameServer::push(const QStringList& message) {
    // Clients without a login are passed over here, while pushFrame() writes to each connection.
    for (Connection* connection : connections())
        if (connection->user())
            connection->send(extensionFrame(message));
}

void GameServer::pushFrame(const QString& frame) {
    for (Connection* connection : connections())
        connection->write(frame);
}

void GameServer::drop() {
    for (Connection* connection : connections())
        connection->close();
    _world.save();
}

QList<Connection*> GameServer::connections() const {
    return findChildren<Connection*>(Qt::FindDirectChildrenOnly);
}

} // namespace sandbox
