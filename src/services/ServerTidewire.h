#pragma once

#include "core/Callback.h"
#include "core/Fields.h"
#include "core/Singleton.h"
#include "platform/game/Room.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>

#include <optional>

class GameClient;

/// The zone extension takes every command outside the table, the room extension the table's.
inline const QString ZONE_EXT = QStringLiteral("pkLogin");
inline const QString ROOM_EXT = QStringLiteral("pkExt");

/// The one link to the game server. The object lasts for the run; `clearTidewire` gives it a fresh connection.
/// A callback is called at most once, and not at all after its `owner` has died.
class ServerTidewire : public QObject, public Singleton<ServerTidewire> {
    Q_OBJECT

public:
    ServerTidewire();

    void connect(QObject* owner, const QString& ip, quint16 port, Callback onConnectOK, Callback onConnectKO);
    void login(QObject* owner, const QString& zone, const QString& user, const QString& password, Callback onLoginOK,
               std::function<void(const QString& reason)> onLoginKO);
    void logout(QObject* owner, Callback onLogoutOK);
    void disconnectUser();
    /// Forgets the connection, closing it silently, and everything it knew.
    void clearTidewire();

    /// No parameters travel as null. Dropped without notice once `IsDisconnected`.
    void sendExtMessage(const QString& xtName, const QString& cmd, const std::optional<QVariantMap>& paramObj = {},
                        const QString& type = "xml", int roomId = -1);
    void sendPublicMessage(const QString& message, int roomId = -1);
    void requestRoomList();
    /// Fetches the room list, then lets the server choose the room.
    void autoJoin();
    /// Joins as a spectator.
    void joinRoom(int roomId);
    void backToLobby();

    [[nodiscard]] const QList<Room>& getRoomList() const;
    /// Its id is -1 while the player is in no room.
    [[nodiscard]] const Room& getActiveRoom() const;
    [[nodiscard]] int getActiveRoomId() const { return getActiveRoom().id; }
    [[nodiscard]] const UserList& getUserList() const;
    [[nodiscard]] int getMyUserId() const { return _state.myUserId; }
    /// The own database id.
    [[nodiscard]] QString getMyUserName() const { return _state.myUserName; }
    [[nodiscard]] QString currentZone() const { return _state.zone; }
    /// False between a logout and the next accepted login.
    [[nodiscard]] bool isLoggedIn() const { return _state.loggedIn; }
    [[nodiscard]] bool IsDisconnected() const { return _state.disconnected; }
    [[nodiscard]] bool isConnecting() const;

signals:
    /// Every extension message except the four that the link handles itself.
    void onExtensionResponse(const Fields& message);
    void onConnectionLost();
    /// A zone login was accepted: the player is known to the game server, and the web session stands.
    void loggedIn();
    void onRoomListUpdate();
    /// The room joined is the active room. A report without a room comes as `onJoinRoomError`.
    void onJoinRoom();
    void onJoinRoomError(const QString& error);
    void onPublicMessage(const User& sender, const QString& message);
    void onUserVariablesUpdate(const User& user, const QStringList& changedVars);
    void onRoomVariablesUpdate(const QStringList& changedVars);

    /// The server ended the session. No `onConnectionLost` follows these two.
    void loggedInElsewhere();
    void maintenanceStarted();
    /// `clearTidewire` was called.
    void forgotten();
    /// Comes first whenever the connection is lost, ended by the server or forgotten: no answer will follow.
    void sessionEnded();
    void frameSent(const QJsonObject& frame);

private:
    struct State {
        int myUserId = -1;
        QString myUserName;
        QString zone;
        bool loggedIn = false;
        bool disconnected = false;
        bool reportsLoss = true;
        bool autoJoinPending = false;
        Callback onConnectOK;
        Callback onConnectKO;
        Callback onLoginOK;
        std::function<void(const QString&)> onLoginKO;
        Callback onLogoutOK;
    };

    void makeClient();
    void onAnswer(const QString& type, const QStringList& data);
    void onRoomList();
    void reportLoss();

    GameClient* _client = nullptr;
    State _state;
};
