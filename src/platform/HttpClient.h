#pragma once

#include "core/WallClock.h"

#include <QCache>
#include <QImage>
#include <QJsonObject>

class QNetworkAccessManager;

/// Form fields in the order they are sent.
using Form = QList<std::pair<QString, QString>>;

struct HttpReply {
    bool ok = false; ///< false after a network failure, an error status, a time-out or an oversized body
    QByteArray body{};
    QString error{};

    [[nodiscard]] QString text() const { return QString::fromUtf8(body); }
    /// Nothing when the request failed or the body is not a JSON object.
    [[nodiscard]] std::optional<QJsonObject> json() const;
    /// One value of a form-encoded body.
    [[nodiscard]] QString formValue(const QString& name) const;
    /// False when the body is no picture, or a larger one than we show.
    [[nodiscard]] bool holdsPicture() const;
    /// Null when the body holds none.
    [[nodiscard]] QImage picture() const;
};

/// Web requests. Each ends in exactly one later call of its callback, unless its owner dies first, which cancels it.
class HttpClient : public QObject {
public:
    using Done = std::function<void(const HttpReply&)>;

    explicit HttpClient(WallClock& clock);
    ~HttpClient() override;

    void get(QObject* owner, const QString& url, Done done);
    void post(QObject* owner, const QString& url, const Form& form, Done done);
    /// The picture's file as it came, checked to be one we show; empty when it could not be had. Recent pictures are
    /// not fetched again. The file is smaller than its pixels, so that it can be kept and decoded at the size it is
    /// shown.
    void getPicture(QObject* owner, const QString& url, const std::function<void(const QByteArray&)>& done);
    /// Reports now, and from time to time while the owner lives, whether anything answers at the address.
    void watchReachability(QObject* owner, const QString& url, const std::function<void(bool reachable)>& report);

    /// Requests under way.
    [[nodiscard]] int pending() const { return _pending; }

private:
    using Finished = std::function<void(const HttpReply&, bool answered)>;
    void send(QObject* owner, const QUrl& url, const std::optional<QByteArray>& postBody, Finished done);

    WallClock& _clock;
    int _pending = 0;
    QCache<QString, QByteArray> _pictures;
    std::unique_ptr<QNetworkAccessManager> _network;
};
