#pragma once

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>

namespace sandbox {

struct Account;
class Table;

struct Options {
    quint16 gamePort = 0; ///< 0 takes any free port.
    quint16 webPort = 0;
    QString dataDir;     ///< Accounts survive a restart here; empty keeps nothing.
    QString picturesDir; ///< The folder that holds "images".
    quint64 seed = 1;
    QString loginHash;
    QString xorKey;
    qint64 startTime = 0; ///< Milliseconds since the epoch; 0 takes the system's clock.
    bool bonuses = true;  ///< Whether new accounts are offered the daily and the mobile bonus.
};

/// A request that the web server received.
struct WebRequest {
    QString path; ///< Below the base URL and without the query: "mobile/start_session.php".
    QMap<QString, QString> form;
};

/// What a guest signs in with.
struct Credentials {
    QString id;
    QString password;
};

/// The game server and the web server on loopback. It runs on the caller's event loop and has no timers:
/// its time moves through advance() alone.
class Sandbox {
public:
    /// Turns one outgoing frame into the frames that are sent in its place.
    using FrameFilter = std::function<QStringList(QString frame)>;

    /// Throws std::runtime_error when a port is busy or the saved accounts cannot be read.
    explicit Sandbox(Options options);
    ~Sandbox();

    [[nodiscard]] quint16 gamePort() const;
    [[nodiscard]] QString baseUrl() const;

    void advance(qint64 ms);
    [[nodiscard]] qint64 now() const;

    /// Everything that a correct client would not have sent.
    [[nodiscard]] QStringList errors() const;
    /// Returns the errors and forgets them.
    QStringList takeErrors();
    [[nodiscard]] QList<WebRequest> webRequests() const;

    /// Sends an extension message to every signed-in client.
    void push(const QStringList& message);
    /// Sends a text frame, as it is, to every connected client.
    void pushFrame(const QString& frame);
    /// Cuts every game connection.
    void drop();
    /// Swallows a frame ("join") or an extension command ("gCM").
    void ignore(const QString& frameOrCommand, bool ignored = true);
    void refuseNextLogin(const QString& reason);
    void refuseNextJoin(const QString& error);
    void blockGamePort(bool blocked = true);
    /// Refuses the game connection that the web server offers at "game".
    void blockFallback(bool blocked = true);
    void setFrameFilter(FrameFilter filter);
    /// What "rCM" says after the room: a power of 1000 alone, or both unit tables and the lobby's flags.
    void answerMoneyUnits(const QStringList& fields);

    // Paths are written as in WebRequest. One that ends in "*" stands for every path that begins like it.
    void overrideWeb(const QString& path, int status, const QByteArray& body);
    /// Breaks off its answer and closes the connection.
    void failWeb(const QString& path);
    /// Closes the connection without a byte of answer.
    void hangUpWeb(const QString& path);
    /// Never answers.
    void stallWeb(const QString& path);
    void restoreWeb(const QString& path);
    /// The stalled requests whose client is still waiting.
    [[nodiscard]] int stalledRequests() const;

    Credentials createGuest(const QString& name);
    /// The account to read or change ("sandbox/accounts/Account.h"); null when there is none.
    Account* account(const QString& id);
    /// Every player's id, oldest first.
    [[nodiscard]] QStringList playerIds() const;
    [[nodiscard]] QStringList botIds() const;
    /// Null for a lobby or an unknown room.
    Table* table(int roomId);
    /// The room that this account is in, or 0.
    [[nodiscard]] int roomOf(const QString& id) const;

private:
    struct Servers;
    std::unique_ptr<Servers> _servers;
};

} // namespace sandbox
