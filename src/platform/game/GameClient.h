#pragma once

#include "platform/game/GameSocket.h"
#include "platform/game/Room.h"

#include <QJsonValue>

/// Speaks the game server's frames and keeps what they say about the zone's rooms and the room we are in.
class GameClient : public QObject {
    Q_OBJECT

public:
    /// `webBaseUrl` locates the fallback transport, for networks that block the game port.
    GameClient(WallClock& clock, const QString& webBaseUrl);

    void connectTo(const QString& host, quint16 port);
    void login(const QString& zone, const QString& user, const QString& password);
    void logout();
    void requestRoomList();
    void autoJoin();
    void join(int roomId, bool spectator);
    /// A room id of -1 stands for the room we are in.
    void say(const QString& text, int roomId);
    void sendExtension(const QString& extension, const QString& command, const QJsonValue& params, const QString& type,
                       int roomId);

    [[nodiscard]] GameSocket& socket() { return _socket; }
    [[nodiscard]] const QList<Room>& rooms() const { return _rooms; }
    /// Its id is -1 while we are in none.
    [[nodiscard]] const Room& activeRoom() const { return _activeRoom; }
    [[nodiscard]] const UserList& users() const { return _users; }

signals:
    void loggedOut();
    void roomListUpdated();
    void joined();
    void joinFailed(const QString& error);
    void publicMessage(const User& sender, const QString& text);
    void extensionResponse(const QString& type, const QStringList& data);
    void roomVariablesUpdated(const QStringList& changed);
    void userVariablesUpdated(const User& user, const QStringList& changed);

private:
    void onFrame(const QJsonObject& frame);
    void onExtension(const QJsonObject& frame);
    void onLogout(const QJsonObject& frame);
    void onRooms(const QJsonObject& frame);
    void onJoined(const QJsonObject& frame);
    void onJoinError(const QJsonObject& frame);
    void onSaid(const QJsonObject& frame);
    void onUserEnter(const QJsonObject& frame);
    void onUserLeave(const QJsonObject& frame);
    void onRoomVars(const QJsonObject& frame);
    void onUserVars(const QJsonObject& frame);
    [[nodiscard]] bool isAboutActiveRoom(const QJsonObject& frame) const;
    [[nodiscard]] int resolve(int roomId) const { return roomId < 0 ? _activeRoom.id : roomId; }

    GameSocket _socket;
    QUrl _fallback;
    QList<Room> _rooms;
    Room _activeRoom;
    UserList _users;
};
