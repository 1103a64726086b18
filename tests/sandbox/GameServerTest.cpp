/*
 * Plays against the sandbox's game server as one or two guests and checks answers, chips, buddies
 * and rooms. Requests go through the client, while results are read either from the frames it kept
 * or directly from the account inside the sandbox. Each call returns after the server's replies
 * have arrived, so the checks need no waiting of their own, except where a connection closes.
 * Errors that the sandbox records build up until a test takes them.
 */
#include "Clients.h"
#include "sandbox/accounts/Account.h"

namespace sandbox::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A guest in the London lobby. Whatever the sandbox holds against a client fails the test.
struct SandboxGame : testing::Test {
    // A test that provokes errors on purpose has to empty the list with takeErrors before it ends.
    void TearDown() override { EXPECT_THAT(servers.errors(), IsEmpty()); }

    // The order matters: the guest is created in the sandbox and the client logs in as that guest.
    // On the way out the client goes first, while its server still runs.
    Sandbox servers{options()};
    Credentials ann = servers.createGuest("Ann");
    // Refers to the sandbox's own record, so it shows changes without another request.
    Account& account = *servers.account(ann.id);
    GameClient client{servers, ann};
};

TEST_F(SandboxGame, AnswersEveryScreenWithRecordsOfTheAgreedShape) {
    const struct {
        const char* request;
        QJsonObject params;
        const char* answer;
        // Counts from 0 after the command and the entry behind it have been cut off.
        int field;
        const char* pattern;
    } cases[] = {
        {"gCM", {}, "rCM", 0, "0"},
        {"gPD", {}, "rPD", 0, "Ann;10000;([^;]*;){12}1001;0"},
        {"gPE", {}, "rPU", 0, "elite_expires:0;0"},
        {"gGL", {{"id", ann.id}, {"type", "DRINK"}}, "rGL", 1, R"(([1-8]\|DRINK\|[\w ]+\|\d+\|0\|\d{10};?){8})"},
        {"gUA", {{"target_dbid", ann.id}, {"size", "small"}}, "rUA", 1, "http://.*/100/avatar_1.png"},
        {"gMLM", {}, "rML", 0, R"(1;255;[^:]+:2;3;;;0;\d+;\w+:3;1;[^:]+)"},
        {"gAL", {{"id", ann.id}}, "rAL", 0, "10;First Hand;[^;]+;0;0;1:.*:21;Generous;[^:]+"},
        {"gXPS", {{"id", ann.id}}, "rXPS", 1, R"((\d+,){10}\d+)"},
        {"gFL", {{"type", 0}, {"filter", 1}}, "rFL", 1, R"((([^|;]+\|){8}\d+(;|$)){50})"},
        {"gFL",
         {{"type", 3}, {"filter", 2}},
         "rFLO",
         1,
         R"((\d+\|\w+\|\d+\|\d+\|1\|[1-6]\|[1-6]\d\d\|\d+\|\d(;|$)){4})"},
        {"gFSL", {{"dbid", servers.botIds()[0]}, {"startVal", 0}, {"endVal", 50}}, "rFSLR", 3, "true"},
        {"gFSL", {{"dbid", servers.botIds()[0]}, {"startVal", 50}, {"endVal", 100}}, "rFSLR", 3, "false"},
    };
    for (const auto& [request, params, answer, field, pattern] : cases) {
        client.call(request, params);
        // A missing answer or field becomes an empty text, which no pattern here matches, so it
        // fails the row and does not stop the test.
        const QString value = client.take(answer).value_or(QStringList()).value(field);
        // Anchoring makes the pattern cover the whole field; extra records at the end would fail
        // it.
        EXPECT_TRUE(value.contains(QRegularExpression(QRegularExpression::anchoredPattern(pattern))))
            << request << " gave " << value.toStdString();
    }
}

TEST_F(SandboxGame, HoldsBadRequestsAgainstTheClientButNotRaces) {
    // Unknown commands, missing or unknown ids, and claims for amounts that were not on offer.
    // Each must leave exactly one error.
    const std::pair<const char*, QJsonObject> bad[] = {{"xyz", {}},
                                                       {"gPOD", {}},
                                                       {"gPOD", {{"dbid", "7"}}},
                                                       {"sFI", {{"flagID", 17}}},
                                                       {"aBC", {{"value", 9}}},
                                                       {"aLW", {{"amount", 9}}},
                                                       {"sCL", {}},
                                                       {"sAB", {{"id", ann.id}}}};
    for (const auto& [command, params] : bad) {
        client.call(command, params);
        // Taking the errors also clears them, so each row counts its own.
        EXPECT_EQ(servers.takeErrors().size(), 1) << command;
    }
    client.call("aF", {{"id", 1}}, "pkExt");
    EXPECT_EQ(servers.takeErrors().size(), 1);
    // The made-up bonus and prize of 9 chips were not paid.
    EXPECT_EQ(account.chips, 10'000);

    // Requests like these can cross with a change on the server, such as a logout. They are sent
    // in states where they no longer fit, and TearDown checks that none was recorded as an error.
    client.call("sCR", {}, "pkExt");
    client.send({{"t", "logout"}});
    client.call("gPC");
    client.logIn({ann.id, "wrong"});
    client.call("gFSL", {{"startVal", 0}, {"endVal", 50}});
    EXPECT_EQ(client.take("logKO"), QStringList({"invalid login", ann.id}));
    // The login failed, so the request behind it gets no answer.
    EXPECT_FALSE(client.take("rFSLR"));
}

TEST_F(SandboxGame, PaysEachBonusOnceAndCountsDaysInARow) {
    client.call("cMB");
    // The second claim pays nothing and is no error: 10,000 + 5,000 stays 15,000.
    client.call("cMB");
    EXPECT_EQ(account.chips, 15'000);

    // The days are counted from the previous round. A claim on the next day raises the count to 1,
    // and skipping a day sets it back to 0.
    for (const auto& [daysLater, day] : {std::pair{0, "0"}, {1, "1"}, {2, "0"}}) {
        servers.advance(daysLater * secondsPerDay * 1000);
        const qint64 before = account.chips;
        client.call("gDC");
        const QStringList offer = client.take("rDC").value();
        EXPECT_EQ(offer[5], day);
        // The claim repeats the amount from the offer; a different value would be held against the
        // client.
        client.call("aBC", {{"value", offer[3].toInt()}});
        EXPECT_EQ(account.chips, before + offer[3].toInt());
        client.call("gDC");
        // Once the bonus is claimed, asking again on the same day brings no offer.
        EXPECT_FALSE(client.take("rDC"));
    }

    client.call("sCL");
    const QJsonObject prize = {{"amount", client.take("rLW").value()[0].toInt()}};
    const qint64 expected = account.chips + prize["amount"].toInt();
    client.call("aLW", prize);
    // The prize is spent by the first claim, so this one adds no chips and leaves the single error
    // taken below.
    client.call("aLW", prize);
    EXPECT_EQ(account.chips, expected);
    EXPECT_EQ(servers.takeErrors().size(), 1);
}

TEST_F(SandboxGame, TwoClientsBecomeBuddiesOrBlockEachOther) {
    const Credentials bob = servers.createGuest("Bob");
    GameClient other(servers, bob);
    const auto ask = [&] {
        // Sends a false name on purpose; the request that arrives must carry the name from the
        // account.
        client.call("sAB", {{"id", bob.id}, {"sfid", -1}, {"sending_name", "Impostor"}});
        // Splitting an empty text gives one empty entry, so a request that never arrived shows as
        // a list with a single "".
        return other.take("sADM").value_or(QStringList()).value(5).split('|');
    };

    const QStringList request = ask();
    EXPECT_EQ(request.value(1), "Ann");
    // The first part of the request is its message id, which the answer has to give back.
    other.call("sMA", {{"id", request[0]}});
    EXPECT_EQ(client.take("sADM"), QStringList({"", "", "mUABR", bob.id, ann.id, "Bob"}));
    EXPECT_TRUE(account.buddies.contains(bob.id));

    other.call("sRB", {{"id", ann.id}});
    // Bob removed Ann, yet it is Ann's list that is checked: the tie ends on both sides.
    EXPECT_FALSE(account.buddies.contains(bob.id));
    other.call("sMD", {{"id", ask()[0]}, {"blocked", true}});
    EXPECT_EQ(client.take("sADM").value()[2], "mUDBR");
    // After the block a new request no longer reaches Bob, and Ann is not told of an error either.
    EXPECT_THAT(ask(), ElementsAre(""));
}

TEST_F(SandboxGame, ASecondLoginKicksTheFirstAndReturnsItsStack) {
    constexpr int emptyTable = 204;
    client.send({{"t", "join"}, {"room", emptyTable}, {"spectator", true}});
    client.call("tSU", {{"seat", 0}}, "pkExt");
    client.call("sBI", {{"seat", 0}, {"buyin", 1000}, {"rebuy", 0}, {"topoff", 0}}, "pkExt");
    // The buy-in has left the account: 10,000 - 1,000 = 9,000.
    ASSERT_EQ(account.chips, 9000);

    // Logging in again as the same guest pushes out the first connection, which is still seated.
    const GameClient second(servers, ann);
    EXPECT_TRUE(client.take("nUL"));
    // The 1,000 chips on the table are back in the account.
    EXPECT_EQ(account.chips, 10'000);
    // The player is now where the second client went, in the lobby, and no longer at the table.
    EXPECT_EQ(servers.roomOf(ann.id), 200);
}

TEST_F(SandboxGame, ZonesKeepTheirRoomsApart) {
    client.send({{"t", "logout"}});
    client.logIn(ann, "Hong Kong");
    client.send({{"t", "rooms"}});
    const QJsonValue rooms = client.takeFrame("rooms")["rooms"];
    EXPECT_EQ(rooms[0]["name"], "Lobby");
    EXPECT_EQ(rooms[1]["maxUsers"], 2);
    // The player is in the other zone now, so this room number must not let them in.
    client.send({{"t", "join"}, {"room", 201}, {"spectator", true}});
    EXPECT_FALSE(client.takeFrame("joinError").isEmpty());
}

TEST_F(SandboxGame, TheFallbackWorksWhileTheGamePortIsBlocked) {
    servers.drop();
    // The client learns of the cut through its own events, so it has to be waited for.
    EXPECT_TRUE(eventually([&] { return !client.connected(); }));
    servers.blockGamePort();
    EXPECT_FALSE(GameClient(servers).connected());

    // Turns the web address into a WebSocket one on the same port; the base address already ends
    // in a slash.
    const QString url = servers.baseUrl().replace("http", "ws") + "game";
    {
        // Its scope ends the connection, which is what the wait after the block looks for.
        GameClient fallback(url);
        fallback.logIn(ann);
        fallback.send({{"t", "autojoin"}});
        EXPECT_EQ(servers.roomOf(ann.id), 200);
    }
    // Room 0 means that the player is in no room. The server notices the closed connection a
    // little later.
    EXPECT_TRUE(eventually([&] { return servers.roomOf(ann.id) == 0; }));

    // The two blocks are separate: with this one set, opening the game port again is enough to
    // connect there.
    servers.blockFallback();
    EXPECT_FALSE(GameClient(url).connected());
    servers.blockGamePort(false);
    EXPECT_TRUE(GameClient(servers).connected());
}

} // namespace
} // namespace sandbox::test
