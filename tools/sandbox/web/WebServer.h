#pragma once

#include "sandbox/web/Endpoints.h"

#include <QAbstractHttpServer>
#include <QPointer>
#include <QTcpSocket>
#include <QWebSocket>

namespace sandbox {

/// How a test has told the web server to misbehave on one path.
struct WebFault {
    enum Kind { Answer, Cut, HangUp, Stall };

    Kind kind;
    web::Reply reply;
};

/// Serves the endpoints and the pictures, and hands on the game connections that come by the fallback address.
class WebServer : public QAbstractHttpServer {
public:
    static constexpr const char* fallbackPath = "game";

    /// Throws std::runtime_error when the port is busy.
    explicit WebServer(World& world);

    QMap<QString, WebFault> faults;

    [[nodiscard]] const QList<WebRequest>& requests() const { return _requests; }
    [[nodiscard]] int stalledRequests() const;

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    [[nodiscard]] std::optional<WebFault> faultFor(const QString& path) const;
    void misbehave(const WebFault& fault, const QHttpServerRequest& request, QTcpSocket* socket);
    web::Reply answer(const QString& path, const QHttpServerRequest& request);
    static void write(const web::Reply& reply, const QHttpServerRequest& request, QTcpSocket* socket);

    World& _world;
    web::Endpoints _endpoints;
    QList<WebRequest> _requests;
    QList<QPointer<QTcpSocket>> _stalled;
};

} // namespace sandbox
