/*
 * Opens one WebSocket at a time, walking the address list until one connects, and then carries
 * JSON objects both ways. The timer _watch first limits the connecting and then drives the pings.
 * Trouble ends in onBroken(), which moves on to the next address while opening and emits lost()
 * once the link was open.
 */
#include "platform/game/GameSocket.h"

#include "core/Log.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QWebSocket>

namespace {
constexpr qint64 CONNECT_LIMIT_MS = 7'000;
constexpr qint64 PING_PERIOD_MS = 4'000;
/// Counted in pings, not in time, so that a device waking from sleep does not take the nap for a dead link.
constexpr int MAX_UNANSWERED_PINGS = 3;
/// Room enough for a zone of ten thousand tables.
constexpr quint64 MAX_FRAME_BYTES = 8 << 20;
} // namespace

GameSocket::~GameSocket() {
    close();
}

void GameSocket::open(QList<QUrl> addresses) {
    _addresses = std::move(addresses);
    tryNextAddress();
}

void GameSocket::close() {
    _state = State::Closed;
    _watch.stop();
    // The member is cleared and the signals are cut before abort(), so nothing it emits leads back
    // here. deleteLater() allows closing from inside one of the socket's own signals.
    if (QWebSocket* socket = std::exchange(_socket, nullptr)) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void GameSocket::send(const QJsonObject& frame) {
    if (!isOpen())
        return;
    _socket->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    _socket->flush();
    emit sent(frame);
}

void GameSocket::tryNextAddress() {
    // This drops the previous attempt but keeps _addresses, so the remaining ones can still be
    // tried.
    close();
    if (_addresses.isEmpty())
        return emit failed();

    _state = State::Opening;
    _socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    _socket->setMaxAllowedIncomingFrameSize(MAX_FRAME_BYTES);
    _socket->setMaxAllowedIncomingMessageSize(MAX_FRAME_BYTES);
    connect(_socket, &QWebSocket::connected, this, &GameSocket::onConnected);
    connect(_socket, &QWebSocket::textMessageReceived, this, &GameSocket::onText);
    connect(_socket, &QWebSocket::pong, this, [this] { _unansweredPings = 0; });

    // Queued, because a failed write would otherwise report the loss from inside whoever was sending.
    const auto broken = [this, socket = QPointer(_socket)] {
        // By the time this runs the socket may be deleted or replaced. One failure can raise both
        // error and disconnected; without the comparison the second would hit the next attempt and
        // skip an address.
        if (socket && socket == _socket)
            onBroken();
    };
    connect(_socket, &QWebSocket::disconnected, this, broken, Qt::QueuedConnection);
    connect(_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, broken, Qt::QueuedConnection);

    _watch = _clock.once(this, CONNECT_LIMIT_MS, [this] { onBroken(); });
    _socket->open(_addresses.takeFirst());
}

void GameSocket::onConnected() {
    // The TCP socket is reached as a child of the WebSocket. Low delay keeps small frames from
    // being held back to be sent together.
    if (auto* tcp = _socket->findChild<QTcpSocket*>())
        tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _state = State::Open;
    _unansweredPings = 0;
    _watch.stop();
    _watch = _clock.every(this, PING_PERIOD_MS, [this] {
        // Three pings may go unanswered. The fourth tick raises the count to 4 and gives the link
        // up, about 16 seconds into the silence.
        if (++_unansweredPings > MAX_UNANSWERED_PINGS)
            return onBroken();
        _socket->ping();
        _socket->flush();
    });
    emit opened();
}

void GameSocket::onBroken() {
    if (isOpening())
        return tryNextAddress();
    close();
    emit lost();
}

void GameSocket::onText(const QString& text) {
    // Any text shows that the link is alive, even if it is dropped below.
    _unansweredPings = 0;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isObject())
        emit received(document.object());
    else
        debugLog("3: dropped a frame that is not a JSON object");
}
