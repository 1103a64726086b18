#include "platform/HttpClient.h"

#include "platform/Address.h"
#include "platform/PictureReading.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr qint64 MAX_REPLY_BYTES = 4 << 20;
constexpr int MAX_PICTURE_SIDE = 2048;
constexpr qsizetype PICTURE_CACHE_BYTES = 1 << 20;
constexpr qint64 SILENCE_LIMIT_MS = 15'000;
/// A server that drips its answer is never silent.
constexpr qint64 TOTAL_LIMIT_MS = 60'000;
constexpr qint64 REACHABILITY_PERIOD_MS = 10'000;

// Not QUrlQuery: it leaves "+" as it is, which a server reads as a blank.
QByteArray encode(const Form& form) {
    QByteArrayList pairs;
    for (const auto& [name, value] : form)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QString decode(QByteArray text) {
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

/// A request body that Qt may read but once. Qt reads a body again only to send it again, as it does unasked when a
/// server closes the connection without an answer; then the request fails instead, after one try on the wire. How
/// often to try again is for the caller to say: each of its tries has its own time and digest.
class SingleUseBody : public QIODevice {
public:
    SingleUseBody(QByteArray bytes, QObject* parent) : QIODevice(parent), _bytes(std::move(bytes)) { open(ReadOnly); }

    [[nodiscard]] qint64 size() const override { return _bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 count = std::clamp<qint64>(_bytes.size() - pos(), 0, most);
        std::copy_n(_bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _bytes;
};

void later(QObject* owner, Callback action) {
    if (owner)
        QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}

/// Qt complains when a reply fails twice. So one that has just failed is left to finish, and an aborted one goes
/// before a failure that is already on its way can reach it.
void discard(QNetworkReply* reply) {
    if (reply->isFinished() || reply->error() != QNetworkReply::NoError)
        return;
    reply->abort();
    delete reply;
}

/// Sets the reader, which reads `body`, to the body's format. False unless that is one we show, and the picture is
/// no larger than we show.
bool readsAPictureWeShow(QImageReader& reader, const QByteArray& body) {
    const QByteArray format = pictureFormat(body);
    if (format.isEmpty())
        return false;
    readOnlyAs(reader, format);
    const QSize size = reader.size();
    return !size.isEmpty() && std::max(size.width(), size.height()) <= MAX_PICTURE_SIDE;
}

/// Aborts a reply that falls silent, drags on, outgrows the cap or is redirected somewhere unsafe.
void guard(QNetworkReply* reply, bool post, WallClock& clock) {
    const auto silence = std::make_shared<Timer>();
    const auto heard = [reply, &clock, silence] {
        silence->stop();
        *silence = clock.once(reply, SILENCE_LIMIT_MS, [reply] { reply->abort(); });
    };
    heard();
    clock.once(reply, TOTAL_LIMIT_MS, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, heard] {
        heard();
        if (reply->bytesAvailable() > MAX_REPLY_BYTES)
            reply->abort();
    });
    // A post sent on elsewhere would come back as a page, to be taken for the answer to what was posted.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, post](const QUrl& target) {
        if (!post && Address::mayFetch(target) &&
            (target.scheme() == "https" || reply->request().url().scheme() == "http"))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
}

/// The body as it came, without the room the network's buffers had around it: a picture's bytes are kept for as long
/// as it may be shown again.
QByteArray wholeBody(QNetworkReply& reply) {
    QByteArray body = reply.readAll();
    body.squeeze();
    return body;
}

} // namespace

std::optional<QJsonObject> HttpReply::json() const {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return ok && document.isObject() ? std::optional(document.object()) : std::nullopt;
}

QString HttpReply::formValue(const QString& name) const {
    for (const QByteArray& pair : body.trimmed().split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals >= 0 && decode(pair.first(equals)) == name)
            return decode(pair.sliced(equals + 1));
    }
    return {};
}

bool HttpReply::holdsPicture() const {
    QBuffer buffer;
    buffer.setData(body);
    QImageReader reader(&buffer);
    return readsAPictureWeShow(reader, body);
}

QImage HttpReply::picture() const {
    QBuffer buffer;
    buffer.setData(body);
    QImageReader reader(&buffer);
    if (!readsAPictureWeShow(reader, body))
        return {};
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

HttpClient::HttpClient(WallClock& clock) : _clock(clock), _pictures(PICTURE_CACHE_BYTES) {}

HttpClient::~HttpClient() {
    if (!_network)
        return;
    // Replies finish as they are destroyed; nobody is left to hear it.
    for (const QNetworkReply* reply : _network->findChildren<QNetworkReply*>())
        disconnect(reply, &QNetworkReply::finished, this, nullptr);
}

void HttpClient::get(QObject* owner, const QString& url, Done done) {
    send(owner, url, std::nullopt, [done = std::move(done)](const HttpReply& reply, bool) { done(reply); });
}

void HttpClient::post(QObject* owner, const QString& url, const Form& form, Done done) {
    send(owner, url, encode(form), [done = std::move(done)](const HttpReply& reply, bool) { done(reply); });
}

void HttpClient::getPicture(QObject* owner, const QString& url, const std::function<void(const QByteArray&)>& done) {
    if (const QByteArray* cached = _pictures.object(url))
        return later(owner, [done, picture = *cached] { done(picture); });
    get(owner, url, [this, url, done](const HttpReply& reply) {
        if (!reply.holdsPicture())
            return done({});
        _pictures.insert(url, new QByteArray(reply.body), reply.body.size());
        done(reply.body);
    });
}

void HttpClient::watchReachability(QObject* owner, const QString& url, const std::function<void(bool)>& report) {
    send(owner, url, std::nullopt, [=, this](const HttpReply&, bool answered) {
        _clock.once(owner, REACHABILITY_PERIOD_MS, [=, this] { watchReachability(owner, url, report); });
        report(answered);
    });
}

void HttpClient::send(QObject* owner, const QUrl& url, const std::optional<QByteArray>& postBody, Finished done) {
    if (!owner || !Address::mayFetch(url))
        return later(owner, [done] { done({.error = "The address is not a secure web address"}, false); });
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, url.scheme() == "https");
    if (postBody) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // Only with its length given does Qt read the body from our device rather than from a copy of its own.
        request.setHeader(QNetworkRequest::ContentLengthHeader, postBody->size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    }
    QNetworkReply* reply = nullptr;
    if (postBody) {
        auto* body = new SingleUseBody(*postBody, this);
        reply = _network->post(request, body);
        body->setParent(reply); // it must last as long as the reply, and no longer
    } else {
        reply = _network->get(request);
    }
    ++_pending;

    guard(reply, postBody.has_value(), _clock);
    connect(owner, &QObject::destroyed, reply, [reply] { discard(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, owner = QPointer(owner), done = std::move(done)] {
        disconnect(reply, &QNetworkReply::finished, this, nullptr);
        --_pending;
        reply->deleteLater();
        if (!owner)
            return;
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (reply->error() == QNetworkReply::ContentReSendError)
            done({.error = "The server closed the connection without an answer"}, answered);
        else if (reply->error() != QNetworkReply::NoError)
            done({.error = reply->errorString()}, answered);
        else if (reply->bytesAvailable() > MAX_REPLY_BYTES)
            done({.error = "The reply is too large"}, answered);
        else
            done({.ok = true, .body = wholeBody(*reply)}, answered);
    });
}
