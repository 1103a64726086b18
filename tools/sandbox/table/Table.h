#pragma once

#include "sandbox/table/TableHost.h"
#include "sandbox/table/TableSettings.h"
#include "sandbox/table/TableSnapshot.h"

#include <QJsonObject>

#include <memory>

namespace sandbox {

enum class BotStyle { Natural, AlwaysCall, AlwaysFold, AllIn, Random };

/// Cards fixed in advance for one hand; whatever is left out is dealt at random.
struct StackedDeck {
    QMap<int, QString> holeCards; ///< By seat: "Ah Kd".
    QString board;                ///< Up to five: "2c 7d Th Js Qs".
};

/// One poker table: the room extension "pkExt" of one room. It deals only while a real client is in the room.
class Table {
public:
    /// Sets every room variable and seats the bots, so the host must be ready to be called.
    Table(TableSettings settings, TableHost& host);
    ~Table();
    Q_DISABLE_COPY_MOVE(Table)

    [[nodiscard]] const TableSettings& settings() const;
    /// The room's number of users in the room list: those who watch do not count.
    [[nodiscard]] int seatedCount() const;

    /// A real client has joined and has been told so. Not called for bots.
    void userEntered(int user);
    /// A real client is leaving or lost: call it before the others are told. Its stack goes back to its bank.
    void userLeft(int user);
    /// A request to "pkExt"; no parameters and an empty object are the same.
    void handle(int user, const QString& command, const QJsonObject& params);

    // Levers for tests.
    [[nodiscard]] TableSnapshot snapshot() const;
    void stackNextDeck(const StackedDeck& deck);
    /// Takes effect at once between hands, otherwise before the next one.
    void setBotStack(int seat, qint64 stack);
    /// Scripts the bot in one seat or, with -1, every bot present and to come. Scripted bots do not chat.
    void setBotStyle(BotStyle style, int seat = -1);
    /// While held, the hand being played runs to its end and no new one starts.
    void holdDealing(bool held);
    /// Seats this many more bots, lowest free seat first, each with the largest buy-in.
    void addBots(int count);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace sandbox
