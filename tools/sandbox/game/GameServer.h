#pragma once

#include "sandbox/game/GameFaults.h"

#include <QTcpServer>
#include <QWebSocketServer>

namespace sandbox {

class Connection;
class World;

/// Accepts the game's WebSockets and keeps one Connection for each.
class GameServer : public QObject {
public:
    explicit GameServer(World& world);
    ~GameServer() override;

    GameFaults faults;

    [[nodiscard]] quint16 port() const { return _port; }
    /// Throws std::runtime_error when the port is busy.
    void setListening(bool listening);
    /// Takes ownership of an open socket.
    void adopt(QWebSocket* socket);

    void push(const QStringList& message);
    void pushFrame(const QString& frame);
    void drop();

    [[nodiscard]] QList<Connection*> connections() const;

private:
    World& _world;
    quint16 _port;
    QTcpServer _listener;
    QWebSocketServer _handshakes{{}, QWebSocketServer::NonSecureMode};
};

} // namespace sandbox
