/*
 * Accepts HTTP requests on the loopback address, records them, and replies from an endpoint table,
 * from the pictures or with a fault set for the path. handleRequest looks for a fault first, then
 * lets an upgrade on the fallback path through, and otherwise sends what answer returns. A
 * Violation thrown on the way becomes an error reply and an entry in the world's errors. The list
 * of requests is shared state: answer reads the form from its last entry, so that entry must be
 * appended first.
 */
#include "sandbox/web/WebServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>

namespace sandbox {
namespace {

constexpr int badRequest = 400;
constexpr int notFound = 404;
constexpr qsizetype requestsKept = 10'000;

} // namespace

WebServer::WebServer(World& world) : _world(world) {
    for (const auto feature : {web::pageEndpoints, web::sessionEndpoints, web::storeEndpoints, web::supportEndpoints})
        _endpoints.insert(feature());

    auto* listener = new QTcpServer(this);
    const quint16 port = world.options.webPort;
    if (!listener->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(
            QString("The web server cannot use port %1: %2").arg(port).arg(listener->errorString()).toStdString());
    bind(listener);
    // The port is read back from the listener, since a webPort of 0 lets the system choose one.
    world.baseUrl = QString("http://127.0.0.1:%1/").arg(listener->serverPort());
}

// A QPointer turns null when its socket is deleted, so entries of closed connections stay in the
// list but are not counted.
int WebServer::stalledRequests() const {
    return static_cast<int>(std::ranges::count_if(_stalled, [](const QPointer<QTcpSocket>& socket) {
        return socket && socket->state() == QAbstractSocket::ConnectedState;
    }));
}

// For a WebSocket upgrade, the result says whether to go ahead with it.
bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const QString path = request.url().path().mid(1);
    const bool upgrade = request.value("Upgrade").toLower() == "websocket";
    const std::optional<WebFault> fault = faultFor(path);
    if (_requests.size() == requestsKept)
        _requests.removeFirst();
    // Recorded with an empty form before decoding, so the path is listed even if decodeForm
    // throws.
    _requests << WebRequest{path, {}};

    try {
        _requests.last().form = web::decodeForm(request.body());
        if (fault)
            misbehave(*fault, request, socket);
        else if (upgrade && path == fallbackPath)
            return true;
        else
            write(answer(path, request), request, socket);
    } catch (const Violation& violation) {
        _world.errors << QString("/%1: %2").arg(path, violation.what);
        write({violation.what.toUtf8(), "text/plain", _endpoints.contains(path) ? badRequest : notFound}, request,
              socket);
    }
    // An upgrade that gets this far has been dealt with as a plain request or a fault, so it must
    // not become a WebSocket.
    return !upgrade;
}

std::optional<WebFault> WebServer::faultFor(const QString& path) const {
    if (faults.contains(path))
        return faults[path];
    // An exact path has already won over the patterns. Among patterns the first in key order wins:
    // for "abc", "a*" is found before "ab*".
    for (const auto& [pattern, fault] : faults.asKeyValueRange())
        if (pattern.endsWith('*') && path.startsWith(pattern.chopped(1)))
            return fault;
    return std::nullopt;
}

void WebServer::misbehave(const WebFault& fault, const QHttpServerRequest& request, QTcpSocket* socket) {
    switch (fault.kind) {
    case WebFault::Answer:
        write(fault.reply, request, socket);
        break;
    case WebFault::Cut:
        // An answer that breaks off.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n-");
        socket->flush();
        // Queued, so the connection closes once control is back in the event loop. The client was
        // promised two bytes and gets one.
        QMetaObject::invokeMethod(socket, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
        break;
    case WebFault::HangUp:
        socket->disconnectFromHost();
        break;
    case WebFault::Stall:
        // Nothing is written, so the client is left waiting on an open connection.
        _stalled << socket;
        break;
    }
}

web::Reply WebServer::answer(const QString& path, const QHttpServerRequest& request) {
    using Method = QHttpServerRequest::Method;
    const auto endpoint = _endpoints.constFind(path);
    if (endpoint == _endpoints.cend()) {
        // Pictures are tried when no endpoint has the path, and they skip the method and content
        // type checks below.
        if (const auto picture = web::picture(_world, path))
            return *picture;
        throw Violation{"unknown path"};
    }
    if (request.method() != (endpoint->method == web::Endpoint::Post ? Method::Post : Method::Get))
        throw Violation{"wrong method"};
    if (!request.body().isEmpty() && !request.value("Content-Type").startsWith("application/x-www-form-urlencoded"))
        throw Violation{"wrong content type"};

    // The accounts are saved before the reply is returned for sending, so the client hears of a
    // change only after the attempt to store it.
    const web::Reply reply = endpoint->answer({_world, _requests.last().form});
    _world.save();
    return reply;
}

void WebServer::write(const web::Reply& reply, const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket)
        .write(reply.body, reply.type, static_cast<QHttpServerResponder::StatusCode>(reply.status));
    socket->flush();
}

} // namespace sandbox
