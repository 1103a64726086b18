/*
 * Drives the sandbox's game and web servers from a test in the same thread, by serving events
 * until an awaited condition holds. Game frames pile up in the client as they arrive, and take and
 * takeFrame remove the matching ones. Sending settles the connection with a ping, so that a test
 * can look at the results straight after a call. Web requests block in the same way and come back
 * as a status with a body.
 */
#include "Clients.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace sandbox::test {
namespace {

// Given to the sandbox in its options and used in digest, so both sides compute the same hashes.
constexpr const char* loginHash = "0123456789abcdef0123456789abcdef";

WebAnswer finish(QNetworkReply* reply) {
    EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
    // A connection closed without an answer becomes status 0. Error statuses such as 404 are also
    // errors to Qt, but they keep their number and body.
    if (reply->error() == QNetworkReply::RemoteHostClosedError)
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

} // namespace

Options options(const QString& dataDir) {
    Options options;
    options.dataDir = dataDir;
    options.loginHash = loginHash;
    options.xorKey = "fedcba9876543210fedcba9876543210";
    options.startTime = 1'800'000'000'000;
    return options;
}

bool eventually(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        // Without a running event loop, processEvents leaves deferred deletions waiting, so they
        // are delivered here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Asked once more, so that a condition met in the last pass before the deadline still counts.
    // It must bear being called many times.
    return condition();
}

GameClient::GameClient(const QString& url) {
    QObject::connect(&_socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { _frames << QJsonDocument::fromJson(text.toUtf8()).object(); });
    QObject::connect(&_socket, &QWebSocket::pong, [this] { ++_pongs; });
    _socket.open(QUrl(url));
    // A refused connection ends the wait too and is no failure here; a test that cares asks
    // connected().
    EXPECT_TRUE(eventually([this] { return connected() || _socket.state() == QAbstractSocket::UnconnectedState; }));
}

GameClient::GameClient(const Sandbox& servers, const Credentials& who) : GameClient(servers) {
    logIn(who);
    send({{"t", "autojoin"}});
}

void GameClient::send(const QJsonObject& frame) {
    _socket.sendTextMessage(QJsonDocument(frame).toJson());
    settle();
}

void GameClient::logIn(const Credentials& who, const QString& zone) {
    send({{"t", "login"}, {"zone", zone}, {"user", who.id}, {"password", who.password}});
}

void GameClient::call(const QString& command, const QJsonObject& params, const QString& extension) {
    send({{"t", "ext"}, {"ext", extension}, {"cmd", command}, {"type", "xml"}, {"room", -1}, {"params", params}});
}

std::optional<QStringList> GameClient::take(const QString& command) {
    settle();
    std::optional<QStringList> latest;
    // Frames lie in order of arrival, so the last match to be removed is the latest.
    _frames.removeIf([&](const QJsonObject& frame) {
        if (frame["data"][0] != command)
            return false;
        // The command and the entry after it are cut off, so field 0 is the third entry of the
        // data. No matching frame gives no value, which differs from a message without fields.
        latest = frame["data"].toVariant().toStringList().mid(2);
        return true;
    });
    return latest;
}

// An empty object means that no such frame came.
QJsonObject GameClient::takeFrame(const QString& type) {
    settle();
    QJsonObject latest;
    _frames.removeIf([&](const QJsonObject& frame) {
        if (frame["t"] == type)
            latest = frame;
        return frame["t"] == type;
    });
    return latest;
}

// The pong comes behind everything that the server wrote before it.
void GameClient::settle() {
    const int before = _pongs;
    _socket.ping();
    // A client that the server has cut off gets no pong, so losing the connection ends the wait as
    // well.
    EXPECT_TRUE(eventually([&] { return _pongs > before || !connected(); }));
}

QJsonObject WebAnswer::json() const {
    return QJsonDocument::fromJson(body).object();
}

WebAnswer get(const Sandbox& servers, const QString& path) {
    // The manager owns the reply, so finish must copy out the answer before this goes away.
    QNetworkAccessManager network;
    return finish(network.get(QNetworkRequest(servers.baseUrl() + path)));
}

WebAnswer post(const Sandbox& servers, const QString& path, const Form& form) {
    QByteArrayList pairs;
    // Only values are encoded; names are sent as they are.
    for (const auto& [name, value] : form.asKeyValueRange())
        pairs << name.toUtf8() + '=' + QUrl::toPercentEncoding(value);
    return postRaw(servers, path, pairs.join('&'));
}

// The body goes out untouched, which lets a test send badly encoded forms.
WebAnswer postRaw(const Sandbox& servers, const QString& path, const QByteArray& body) {
    QNetworkAccessManager network;
    QNetworkRequest request(servers.baseUrl() + path);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return finish(network.post(request, body));
}

QString digest(const QString& text) {
    const auto md5 = [](const QString& input) -> QString {
        return QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Md5).toHex();
    };
    // The second round hashes the hex text of the first, not its raw bytes.
    return md5(md5(text + loginHash) + loginHash);
}

} // namespace sandbox::test
