/*
 * Plays a guest's first hand through a socket client while the test steers the same server from
 * inside. The room list that the client receives decides where the guest goes, and the Table
 * behind that room then gets calling bots and a stacked deck. Simulated seconds drive the hand,
 * and the account is compared with the balance taken before the client connected.
 */
#include "../Clients.h"
#include "sandbox/accounts/Account.h"
#include "sandbox/table/Table.h"

#include <QJsonArray>
#include <gmock/gmock.h>

namespace sandbox::test {
namespace {

// A variable that the room does not list counts as 0, so a missing min_level shuts nobody out.
double variable(const QJsonValue& room, const QString& name) {
    for (const QJsonValue pair : room["vars"].toArray())
        if (pair[0] == name)
            return pair[1].toDouble();
    return 0;
}

/// The room that the lobby's PLAY NOW button picks.
int playNow(const QJsonArray& rooms, const Account& player) {
    int pick = 0;
    // Starting at -1 lets the first eligible room win even if its values are all 0.
    double level = -1, buyIn = -1, users = -1;
    for (const QJsonValue room : rooms) {
        const double minLevel = variable(room, "min_level");
        const double maxBuyIn = variable(room, "buyin_max");
        const double seated = room["users"].toDouble();
        // Among equal limits the later room wins unless it is empty: after a pick with 3 users, a
        // room with 1 replaces it and a room with 0 does not.
        if (room["limbo"].toBool() || seated >= room["maxUsers"].toDouble() || minLevel > player.level().number ||
            minLevel < level || maxBuyIn > double(player.chips) || maxBuyIn < buyIn || (seated < users && seated == 0))
            continue;
        std::tie(pick, level, buyIn, users) = std::tuple(room["id"].toInt(), minLevel, maxBuyIn, seated);
    }
    return pick;
}

TEST(SandboxTable, ANewGuestFindsBotsAtPlayNowAndWinsAHandOverASocket) {
    Sandbox servers(options());
    const Credentials ann = servers.createGuest("Ann");
    const Account& account = *servers.account(ann.id);
    const qint64 bankBefore = account.chips;
    GameClient client(servers, ann);

    client.send({{"t", "rooms"}});
    const int room = playNow(client.takeFrame("rooms")["rooms"].toArray(), account);
    client.send({{"t", "join"}, {"room", room}, {"spectator", true}});
    client.call("sCR", {}, "pkExt");
    ASSERT_TRUE(client.take("rCRD"));

    Table& table = *servers.table(room);
    const int bots = table.seatedCount();
    ASSERT_GE(bots, 2);
    int seat = 0;
    while (table.snapshot().seats[seat].bot)
        ++seat;
    table.setBotStyle(BotStyle::AlwaysCall);
    table.stackNextDeck({{{seat, "Ah Kh"}}, "Qh Jh Th 2c 3d"});
    client.call("tSU", {{"seat", seat}}, "pkExt");
    client.call("sBI", {{"seat", seat}, {"buyin", table.settings().minBuyIn}, {"rebuy", 1}, {"topoff", 0}}, "pkExt");

    std::optional<QStringList> win;
    for (int second = 0; second < 120 && !(win = client.take("win")); ++second) {
        servers.advance(1000);
        if (const auto turn = client.take("rDB")) {
            // The first field of rDB is the amount to call and the last is the decision's id,
            // which the answer must repeat.
            const int toCall = turn->first().toInt();
            client.call("aBR", {{"id", turn->last().toInt()}, {"amount", toCall}, {"type", toCall ? "call" : "check"}},
                        "pkExt");
        }
    }
    EXPECT_EQ(client.take("pck"), QStringList{"Ah;Kh"});
    EXPECT_TRUE(win.value_or(QStringList()).value(0).endsWith(":10:0:0,1,2,3,4:a Royal Flush:"));

    servers.advance(1000);
    client.call("tST", {}, "pkExt");
    // Nobody bets beyond the big blind, so the net win is one big blind from each bot.
    EXPECT_EQ(account.chips, bankBefore + bots * table.settings().bigBlind);
    EXPECT_EQ(account.wins[int(WinKind::RoyalFlush)], 1);
    EXPECT_THAT(servers.errors(), testing::IsEmpty());
}

} // namespace
} // namespace sandbox::test
