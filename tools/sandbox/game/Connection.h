#pragma once

#include <QJsonObject>
#include <QObject>

class QWebSocket;

namespace sandbox {

class GameServer;
class Room;
struct User;
class World;

/// One client of the game server: reads its frames and holds its zone login.
class Connection : public QObject {
    Q_OBJECT

public:
    Connection(World& world, GameServer& server, QWebSocket* socket);

    /// Null between zones.
    [[nodiscard]] User* user() const { return _user; }
    void send(const QJsonObject& frame);
    /// Sends the text past the frame filter.
    void write(const QString& text);
    /// Cuts the link without a word.
    void close();

private:
    void receive(const QString& text);
    void dispatch(const QJsonObject& frame);

    void logIn(const QJsonObject& frame);
    void logOut(const QJsonObject& frame);
    void listRooms(const QJsonObject& frame);
    void autoJoin(const QJsonObject& frame);
    void join(const QJsonObject& frame);
    void say(const QJsonObject& frame);
    void callExtension(const QJsonObject& frame);

    void enter(Room* room);
    void leaveZone();
    [[nodiscard]] bool isForCurrentRoom(const QJsonObject& frame) const;

    World& _world;
    GameServer& _server;
    QWebSocket* _socket;
    User* _user = nullptr;
    // Requests that cross a logout or a change of room on the wire are dropped, not held against the client.
    bool _triedLogin = false;
    bool _wasAtTable = false;
};

} // namespace sandbox
