#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace sandbox {

/// Room or user variables in the order in which they are announced; an invalid value deletes the variable.
using TableVariables = QList<std::pair<QString, QVariant>>;

/// The ways of winning a hand that a profile counts, in the order of its list of wins.
enum class WinKind {
    AceKing,
    PocketTens,
    PocketJacks,
    PocketQueens,
    PocketKings,
    PocketAces,
    AnyPockets,
    OnePair,
    TwoPair,
    ThreeOfAKind,
    Flush,
    Straight,
    StraightFlush,
    RoyalFlush,
    FullHouse,
    FourOfAKind,
};

/// The experience that one win of this kind is worth; all pocket pairs are worth the same.
[[nodiscard]] int experienceFor(WinKind kind);

/// What one finished hand adds to the statistics of one of its players.
struct HandReport {
    qint64 winnings = 0; ///< Taken from the pots; 0 for a hand that was lost or played for tournament chips.
    bool won = false;
    int experience = 0;    ///< All that the hand earned.
    QList<WinKind> kinds;  ///< The counters that go up by one.
    int handRank = 0;      ///< Of a hand won at showdown: 1 (high card) to 10 (royal flush); otherwise 0.
    QStringList bestCards; ///< The five cards of such a hand ("Ah", "Td", ...).
};

/// A drink or gift of the catalogue.
struct TableGift {
    QString name;
    qint64 price = 0;
};

/// What a table needs from the room it stands in. Users are named by their game-server ids.
/// Nothing here may call back into the table before it returns.
class TableHost {
public:
    virtual ~TableHost() = default;

    /// Sends the extension message [command, room id, fields...]; one for a bot goes nowhere.
    virtual void send(int user, const QString& command, const QStringList& fields) = 0;
    virtual void sendToAll(const QString& command, const QStringList& fields) = 0;
    /// Stores the variables and announces them to the room as one update, in this order.
    virtual void setRoomVariables(const TableVariables& variables) = 0;
    virtual void setUserVariables(int user, const TableVariables& variables) = 0;
    /// A public message from a bot; the text is complete with its tag.
    virtual void say(int user, const QString& text) = 0;

    /// Brings a bot account into the room as a user and returns its id. Bots play with the house's chips.
    virtual int addBot() = 0;
    virtual void removeBot(int user) = 0;

    // These are also asked about a user who is just leaving, from within Table::userLeft.
    [[nodiscard]] virtual QString displayName(int user) const = 0;
    [[nodiscard]] virtual QString databaseId(int user) const = 0;
    [[nodiscard]] virtual qint64 bank(int user) const = 0;
    /// Adds to the bank (or takes from it) and tells the user the new balance.
    virtual void changeBank(int user, qint64 amount) = 0;
    /// Books the statistics and tells the user the new experience. Returns the new level after a promotion.
    virtual std::optional<int> recordHand(int user, const HandReport& report) = 0;
    virtual void recordTournament(int /*user*/, int /*place*/) {}

    [[nodiscard]] virtual std::optional<TableGift> gift(int id) const = 0;
    [[nodiscard]] virtual bool isBannedFromGifts(int /*user*/) const { return false; }

    /// Runs the task once, this much later on the sandbox's clock. The table drops tasks that outlive it.
    virtual void schedule(std::chrono::milliseconds delay, std::function<void()> task) = 0;
    virtual QRandomGenerator& random() = 0;
    /// A client did something that a correct client never does.
    virtual void reportError(const QString& what) = 0;
};

} // namespace sandbox
