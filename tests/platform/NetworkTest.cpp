/*
 * Runs the HTTP client and the game socket against small servers on the loopback address, in the
 * same thread as the test. Waiting with qWaitFor therefore drives both ends, and nothing moves
 * between waits. The fixture's serve gives one fixed response to whatever arrives and collects the
 * request bytes in a shared buffer, while post turns the client's callback into a plain return
 * value. Tests that need answers to depend on the request set up their own server. Time for the
 * game socket comes from a stepped clock, so long silences take no real time.
 */
#include "platform/HttpClient.h"
#include "platform/game/GameSocket.h"
#include "sim/standins/SteppedTime.h"
#include "support/Warnings.h"

#include <QBuffer>
#include <QSslKey>
#include <QSslServer>
#include <QTest>
#include <QWebSocketServer>

namespace {

/// A certificate for 127.0.0.1 that nobody has vouched for.
QSslConfiguration selfSigned() {
    QProcess openssl;
    // Key and certificate both go to standard output, so one PEM text serves for both and each Qt
    // class below picks out its own block. The certificate names the address that the tests
    // connect to, which leaves the missing voucher as the reason to refuse it.
    openssl.start("openssl", QProcess::splitCommand(u"req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=127.0.0.1 "
                                                    "-addext subjectAltName=IP:127.0.0.1"));
    openssl.waitForFinished();
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(pem));
    tls.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    // Set on the server's side, this means that no certificate is asked of the client; it does not
    // relax the client's check of the server.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

struct Network : testing::Test {
    // The clock is built on this and the client on the clock, so the three must stay in this
    // order.
    sim::SteppedTime time;
    WallClock clock{time};
    HttpClient http{clock};
    QByteArray received;

    /// Answers every request with these bytes, and gives the server's address.
    QString serve(QTcpServer& server, const QByteArray& response, const QString& scheme = "http") {
        // No port is given, so the system picks a free one; serverPort is known only after this
        // call.
        server.listen(QHostAddress::LocalHost);
        // For a QSslServer this signal comes once the handshake is done, when there is a socket to
        // take.
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this, &server, response] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, response] {
                received += socket->readAll();
                socket->write(response);
            });
        });
        return QString("%1://127.0.0.1:%2/").arg(scheme).arg(server.serverPort());
    }

    HttpReply post(const QString& url, const Form& form = {}) {
        std::optional<HttpReply> reply;
        http.post(&http, url, form, [&](const HttpReply& answer) { reply = answer; });
        // The callback writes to a local variable, so the wait has to happen before returning.
        // After thirty seconds without an answer the test is marked as failed and the caller goes
        // on with a default reply.
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }, 30'000));
        return reply.value_or(HttpReply{});
    }

    static QByteArray ok(const QByteArray& body) {
        // The length tells the client where the body ends, so the reply completes although the
        // connection stays open.
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }
};

} // namespace

TEST_F(Network, FormsKeepEveryByte) {
    QTcpServer server;
    const HttpReply reply = post(serve(server, ok("a=b+c&success=%31")), {{"receipt", "a+b/c= &é"}});
    // The server answers at the first bytes it reads, so the reply can be here before the form has
    // fully arrived. The plus must travel as %2B, since a bare one reads as a space, and é as its
    // two UTF-8 bytes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.endsWith("receipt=a%2Bb%2Fc%3D%20%26%C3%A9"); }));
    // In the reply a plus stands for a space and %31 for the digit 1.
    EXPECT_EQ(reply.formValue("a"), "b c");
    EXPECT_EQ(reply.formValue("success"), "1");
}

TEST_F(Network, BadRepliesAreFailures) {
    // An error status with a well-formed body, a redirect, and a good status with a body of 5 *
    // 1,048,576 = 5,242,880 bytes, which is over what the client accepts.
    const QByteArray responses[] = {
        "HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\n{}",
        "HTTP/1.1 302 Found\r\nLocation: http://plain.invalid/\r\nContent-Length: 0\r\n\r\n",
        ok(QByteArray(5 << 20, 'x')),
    };
    for (const QByteArray& response : responses) {
        QTcpServer server;
        EXPECT_FALSE(post(serve(server, response)).ok) << response.first(16).toStdString();
        // A failed request must also leave the count of those under way, or it would look busy for
        // good.
        EXPECT_EQ(http.pending(), 0);
    }
}

TEST_F(Network, APostIsNeverRedirectedWhileAPageIs) {
    for (const QByteArray status : {"301 Moved", "302 Found", "303 See Other", "307 Temporary", "308 Permanent"}) {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&server, status] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [socket, status] {
                const QByteArray request = socket->readAll();
                // The spaces on both sides match the whole path in the request line, so /moved is
                // not taken for the root.
                if (request.contains(" /moved "))
                    socket->write(ok("{}"));
                else if (request.contains(" / "))
                    socket->write("HTTP/1.1 " + status + "\r\nLocation: /moved\r\nContent-Length: 0\r\n\r\n");
            });
        });
        const QString url = QString("http://127.0.0.1:%1/").arg(server.serverPort());
        // Following the redirect would have ended in a 200 reply, so a failure here shows that the
        // post stopped at the first answer.
        EXPECT_FALSE(post(url, {{"id", "7"}}).ok) << status.toStdString();

        std::optional<HttpReply> page;
        http.get(&http, url, [&](const HttpReply& reply) { page = reply; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.has_value(); }, 30'000));
        EXPECT_EQ(page->body, "{}") << status.toStdString();
    }
}

TEST_F(Network, ABodyTakesNoMoreMemoryThanItsLength) {
    // Pictures stay in memory as they came, so room kept beyond their length would be kept for good.
    for (const qsizetype length : {9'000, 70'000}) {
        QTcpServer server;
        const HttpReply reply = post(serve(server, ok(QByteArray(length, 'x'))));
        EXPECT_EQ(reply.body.size(), length);
        // For 9,000 bytes the capacity must stay below 9,064; a buffer that grew by doubling, say
        // to 16,384, would fail.
        EXPECT_LT(reply.body.capacity(), length + 64) << length;
    }
}

TEST_F(Network, APostThatGetsNoAnswerGoesOutOnce) {
    // Pages are answered on a connection that stays open; every post is met by a close without an answer.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    int posts = 0;
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&posts, socket] {
            // The comma with void() gives this return the same type as the lambda's other way out.
            if (!socket->readAll().startsWith("POST"))
                return socket->write(ok("{}")), void();
            ++posts;
            socket->disconnectFromHost();
        });
    });
    const QString url = QString("http://127.0.0.1:%1/").arg(server.serverPort());
    // The page comes first so that a connection is already open when the post goes out; a close on
    // a reused connection is where an HTTP library may quietly send again. The empty form covers a
    // post without a body.
    for (const Form& form : {Form{{"id", "7"}}, Form{}}) {
        std::optional<HttpReply> page;
        http.get(&http, url, [&](const HttpReply& reply) { page = reply; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.has_value(); }, 30'000));
        ASSERT_TRUE(page->ok);
        EXPECT_FALSE(post(url, form).ok);
    }
    // One for each form; a single resend would make it three.
    EXPECT_EQ(posts, 2);
}

TEST_F(Network, PicturesHaveAPixelCap) {
    const auto decodes = [](int width) {
        // One row of a single colour keeps the file tiny, so a refusal comes from the picture's
        // width and not from its byte count.
        QImage image(width, 1, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer png;
        image.save(&png, "png");
        return !HttpReply{true, png.data()}.picture().isNull();
    };
    EXPECT_TRUE(decodes(200));
    EXPECT_FALSE(decodes(5000));
    EXPECT_TRUE((HttpReply{true, "<svg/>"}.picture().isNull()));
}

TEST_F(Network, ACertificateThatDoesNotVerifyIsAFailedConnection) {
    const QSslConfiguration tls = selfSigned();
    // If openssl could not run, the key is null and the failures expected below would prove
    // nothing.
    ASSERT_FALSE(tls.privateKey().isNull());

    QSslServer web;
    web.setSslConfiguration(tls);
    EXPECT_FALSE(post(serve(web, ok("{}"), "https")).ok);
    // The handshake failed before any part of the request was sent.
    EXPECT_EQ(received, "");

    QWebSocketServer game({}, QWebSocketServer::SecureMode);
    game.setSslConfiguration(tls);
    game.listen(QHostAddress::LocalHost);
    GameSocket socket(clock);
    socket.open({game.serverUrl()});
    // A socket that is still opening is not open either, so the attempt has to end before the
    // check means anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !socket.isOpening(); }, 30'000));
    EXPECT_FALSE(socket.isOpen());
}

TEST_F(Network, ASilentLinkIsLostWithinTwentySeconds) {
    QWebSocketServer server({}, QWebSocketServer::NonSecureMode);
    server.listen(QHostAddress::LocalHost);
    GameSocket socket(clock);
    bool lost = false;
    QObject::connect(&socket, &GameSocket::lost, [&] { lost = true; });
    socket.open({server.serverUrl()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.isOpen(); }));

    // No events are served meanwhile, so no pong can come.
    time.advance(10'000);
    // Ten seconds of silence are still tolerated; the next step brings it to twenty.
    EXPECT_FALSE(lost);
    time.advance(10'000);
    EXPECT_TRUE(lost);
}
