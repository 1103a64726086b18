#pragma once

#include "sandbox/Sandbox.h"

#include <QJsonObject>
#include <QWebSocket>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace sandbox::test {

[[nodiscard]] Options options(const QString& dataDir = {});
/// Serves the sockets until the condition holds; false after five seconds.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// A bare game client that keeps every frame it receives.
class GameClient {
public:
    explicit GameClient(const QString& url);
    explicit GameClient(const Sandbox& servers) : GameClient(QString("ws://127.0.0.1:%1").arg(servers.gamePort())) {}
    /// Connects, logs in to London and joins its lobby.
    GameClient(const Sandbox& servers, const Credentials& who);

    [[nodiscard]] bool connected() const { return _socket.state() == QAbstractSocket::ConnectedState; }
    /// Sends the frame and waits until all that it causes has arrived.
    void send(const QJsonObject& frame);
    void logIn(const Credentials& who, const QString& zone = "London");
    void call(const QString& command, const QJsonObject& params = {}, const QString& extension = "pkLogin");

    /// The fields of the latest extension message with this command; it and the earlier ones are forgotten.
    std::optional<QStringList> take(const QString& command);
    QJsonObject takeFrame(const QString& type);

private:
    void settle();

    QWebSocket _socket;
    QList<QJsonObject> _frames;
    int _pongs = 0;
};

struct WebAnswer {
    int status = 0; ///< 0: the request failed on the way.
    QByteArray body;

    [[nodiscard]] QJsonObject json() const;
};

using Form = QMap<QString, QString>;

WebAnswer get(const Sandbox& servers, const QString& path);
WebAnswer post(const Sandbox& servers, const QString& path, const Form& form = {});
WebAnswer postRaw(const Sandbox& servers, const QString& path, const QByteArray& body);
[[nodiscard]] QString digest(const QString& text);

} // namespace sandbox::test
