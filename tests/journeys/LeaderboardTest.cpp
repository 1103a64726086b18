/*
 * Covers the leaderboard and the list of online buddies, in the lobby and at a table: which gFL
 * requests go out, how pushed records are drawn, and how joining a buddy leads to that buddy's
 * table. Requests are compared as exact lists in order, so forgetSent has to run right before the
 * stretch that a test measures.
 */
#include "journeys/SocialJourney.h"
#include "services/ServerTidewire.h"

using testing::IsEmpty;

namespace {

// Type 0 is World, 1 Country and 2 Friends; filter 1 ranks by money and 0 by XP.
QVariantMap asking(int type, int filter) {
    return {{"type", type}, {"filter", filter}};
}

class Leaderboard : public SocialJourney {
protected:
    /// One of the starting buddies, who plays in another zone than Marco.
    QString farBuddy() { return sandbox().botIds()[70]; }
};

using OnlineBuddies = Leaderboard;

} // namespace

TEST_F(Leaderboard, AsksForEachScopeAndRankingAndStartsOverWhenReopened) {
    signIn();
    drive("tap #lobbyLeaderboard\nwait $10 K\nadvance 700");
    forgetSent();
    drive("tap World\ntap Country\ntap #leaderboardXP\ntap #leaderboardXP\ntap Friends\nwait 0 XP");
    push({"rUFC", "1"});
    // The board opens on World, so tapping World sends nothing. Country, both XP taps and Friends
    // send one request each, and the fifth comes from the pushed rUFC, which asks again for the
    // ranking on show.
    EXPECT_EQ(sent("gFL"), (Requests{asking(1, 1), asking(1, 0), asking(1, 0), asking(2, 0), asking(2, 0)}));

    drive("tap #card" + MARCO + "\nwait ID: " + MARCO);
    back();
    EXPECT_TRUE(sees("World"));
    back();
    forgetSent();
    push({"rUFC", "1"});
    EXPECT_FALSE(sees("World") || topPopup());
    drive("tap #lobbyLeaderboard\nadvance 700\ntap @0.5,0.1\nadvance 700");
    // A single request also shows that the rUFC pushed while the board was closed sent none, and
    // that Friends by XP gave way to World by money.
    EXPECT_EQ(sent("gFL"), Requests{asking(0, 1)});
    EXPECT_FALSE(sees("World"));
}

TEST_F(Leaderboard, EachOpeningAsksOnceInTheLobbyAndAtTheTable) {
    signIn();
    forgetSent();
    drive("tap #lobbyLeaderboard\nwait $10 K\nadvance 700");
    EXPECT_EQ(sent("gFL"), Requests{asking(0, 1)}) << "the first opening in the lobby";

    watchMarco();
    forgetSent();
    drive("tap #leaderboardButton\nwait World\nadvance 700");
    EXPECT_EQ(sent("gFL"), Requests{asking(0, 1)}) << "the first opening at the table";
    back();
    forgetSent();
    drive("tap #leaderboardButton\nadvance 700");
    EXPECT_EQ(sent("gFL"), Requests{asking(0, 1)}) << "the next opening at the table";
}

TEST_F(Leaderboard, RedrawsTheSameRecordsUnderAnotherRankingAndDimsWhatCannotBeJoined) {
    signIn();
    // Keeps the sandbox's own list from replacing the pushed one.
    sandbox().ignore("gFL");
    const QString here = QString::number(ServerTidewire::Instance().getActiveRoomId());
    // A record runs id, name, money, XP, online, a state, room. Joining is dimmed for the player,
    // 1 (offline), 2 (state 0), 3 (room 0), 4 (the room the player is in), 5 (state 9) and 7 (an
    // id alone), but not for 6, with state 7 and room 77.
    const QStringList list = {"rFL", "1", me.id + "|Tess|1|1|1|2|77|1|1",
                              "1|Off|2500|300|0|2|77;2|Nowhere|x|x|1|0|77;3|Idle|||1|2|0;4|Here|||1|2|" + here +
                                  ";5|Beyond|||1|9|77;6|Weekly|||1|7|77;7"};
    drive("tap #lobbyLeaderboard");
    push(list);
    drive("wait $2.5 K\ntap #leaderboardXP");
    push(list);
    drive("wait 300 XP");

    forgetSent();
    for (const QString& id : QStringList{me.id, "1", "2", "3", "4", "5", "7"}) {
        EXPECT_LT(item("#join" + id)->opacity(), 1) << id.toStdString();
        drive("tap #join" + id);
    }
    EXPECT_THAT(sent("logout"), IsEmpty());
    EXPECT_EQ(item("#join6")->opacity(), 1);
}

TEST_F(Leaderboard, JoinsABuddyFromTheLobbyAndAnotherFromThatTable) {
    signIn();
    drive("tap #lobbyLeaderboard\ntap Friends\ntap #join" + MARCO);
    waitForTable(sandbox().roomOf(MARCO));
    drive("tap #leaderboardButton\nadvance 700");
    back();
    EXPECT_FALSE(sees("World") || topPopup());

    drive("tap #leaderboardButton\ntap Friends\ntap #join" + farBuddy());
    waitForTable(sandbox().roomOf(farBuddy()));
    EXPECT_NE(ServerTidewire::Instance().currentZone(), "London");
    drive("wait " + sandbox().account(farBuddy())->name);
}

TEST_F(OnlineBuddies, AFailedJoinEndsInALobbyFromWhichTheNextOneWorks) {
    signIn();
    const QString join = "tap " + sandbox().account(farBuddy())->name + "\ntap #joinFriend";
    sandbox().refuseNextLogin("full");
    // The refusal holds for one login, so the same script run again from the lobby gets through.
    drive(join + "\nwait THE TABLE COULD NOT BE JOINED\ntap OKAY\nwait Piccadilly\n" + join);
    waitForTable(sandbox().roomOf(farBuddy()));
}

TEST_F(OnlineBuddies, ListsOnlyThoseOnlineAndWarnsOfThoseAtNoOpenTable) {
    signIn();
    EXPECT_EQ(item("#onlineFriends")->property("text"), "4");
    push({"rFLO", "1", "",
          me.id + "|Me|1||1|2|77;1|Away|1||0|2|77;2|Idle|2500||1|2|0;3|Member|||1|8|77;4|Beyond|||1|9|77"});
    // Of the five records, the player's own and the offline one are not counted. The other three
    // cannot be joined, for room 0, state 8 and state 9.
    EXPECT_EQ(item("#onlineFriends")->property("text"), "3");
    EXPECT_TRUE(driver().texts().contains("2.5 K"));
    for (const QString name : {"Idle", "Member", "Beyond"})
        drive("tap " + name + "\ntap #joinFriend\nwait USER NOT IN A ROOM\ntap OK");

    drive("tap #refreshFriends\nwait Marco");
    EXPECT_FALSE(sees("#joinFriend"));
}
