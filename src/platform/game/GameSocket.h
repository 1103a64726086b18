#pragma once

#include "core/WallClock.h"

#include <QJsonObject>
#include <QUrl>

class QWebSocket;

/// One WebSocket of JSON frames: tries its addresses in turn, and notices when the link falls silent.
class GameSocket : public QObject {
    Q_OBJECT

public:
    explicit GameSocket(WallClock& clock) : _clock(clock) {}
    ~GameSocket() override;

    /// Ends in `opened` or, when no address answers, in `failed`.
    void open(QList<QUrl> addresses);
    /// Closes without a signal.
    void close();
    /// Dropped while the socket is not open.
    void send(const QJsonObject& frame);

    [[nodiscard]] bool isOpen() const { return _state == State::Open; }
    [[nodiscard]] bool isOpening() const { return _state == State::Opening; }

signals:
    void opened();
    void failed();
    void lost();
    void received(const QJsonObject& frame);
    void sent(const QJsonObject& frame);

private:
    enum class State { Closed, Opening, Open };

    void tryNextAddress();
    void onConnected();
    void onBroken();
    void onText(const QString& text);

    WallClock& _clock;
    State _state = State::Closed;
    QList<QUrl> _addresses;
    QWebSocket* _socket = nullptr;
    Timer _watch;
    int _unansweredPings = 0;
};
