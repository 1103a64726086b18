/*
 * Runs whole hands on a Table inside a TestRoom and judges them by the messages, stacks and banks
 * that result. Tests seat users, fix the bots' style, stacks and cards, then move simulated time
 * on until a snapshot shows the wanted state. The exact transcripts pin the order of messages,
 * while the last tests play random hands and only count chips. An error that a test provokes has
 * to be taken out of the room's list, or the room's destructor fails the test.
 */
#include "TestRoom.h"

namespace sandbox::test {
namespace {

using namespace std::chrono_literals;

constexpr int me = 1;
constexpr int other = 2;

// Returns at once if it is already the user's turn.
void waitForTurn(TestRoom& room, int user) {
    room.runUntil([=](const TableSnapshot& now) { return now.turnUser == user; });
}

/// Two calling bots with short stacks in seats 0 and 1; the first wins the main pot and seat 2 the side pot.
void prepareSidePot(TestRoom& room) {
    room.table.setBotStyle(BotStyle::AlwaysCall);
    room.table.setBotStack(0, 100);
    room.table.setBotStack(1, 300);
    // Once all are in, the main pot is 3 x 100 = 300 and goes to the aces. The side pot is 2 x 200
    // = 400 and goes to seat 2, whose queen beats the jack beside the kings. The user's last 200
    // come back uncalled.
    room.table.stackNextDeck({{{0, "Ah Ad"}, {1, "Kc Jd"}, {2, "Kh Qd"}}, "Ks 9c 7h 4s 2d"});
    room.sit(me, 2, 500);
}

TEST(SandboxTable, TellsAHandInTheOrderThatAClientNeeds) {
    TestRoom room(tableOf(2, 1));
    room.table.setBotStyle(BotStyle::AlwaysFold);
    room.table.setBotStack(0, 300);
    room.table.stackNextDeck({{{1, "Th 2c"}}, ""});
    room.sit(me, 1, 500);
    room.runToEndOfHand(1);
    // Every message counts here, so the order is part of the test. The uncalled half of the big
    // blind returns first (490 to 495), and the pot of 10 reaches the stack only after the win is
    // told (495 to 505).
    EXPECT_EQ(room.text(me, ".*"), R"(rBI 1 10000 200 2000 30
sitOK 1
vars pc=2 uSx_1=1:0:0:0 cash=100:300;1:500 spc=2
rPS 1 1
start 1
dealer 100
rTS 100 SMALL BLIND 5
rTS 1 BIG BLIND 10
vars turnProgress=1 uSx_0=100:0:0:5 uSx_1=1:0:0:10 cash=100:295;1:490
pck Th;2c
rACV 0
vars turnAt=100
rTS 100 FOLD 0
vars uSx_0=100:1:0:5 turnAt=-1
vars uSx_1=1:0:0:5 cash=100:295;1:495
pots 10 1
vars uSx_0=100:1:0:0 uSx_1=1:0:0:0
vars turnProgress=2
win 0;1:1:10:0:0:::
pots 0 0
vars cash=100:295;1:505
xp 5 winning a hand
vars turnProgress=0 uSx_0=100:0:0:0)");
}

TEST(SandboxTable, PaysSidePotsOneByOneBeforeTheClientClearsTheTable) {
    TestRoom room(tableOf(3, 2));
    prepareSidePot(room);
    room.allInOnTurn(me);
    room.runUntil([&](auto&) { return room.lines(me, "win").size() == 1; });
    // The clock is read at the first win so that the gap to the second can be bounded.
    const auto firstWin = room.elapsed;
    room.runUntil([&](auto&) { return room.lines(me, "win").size() == 2; });
    EXPECT_LT(room.elapsed - firstWin, 2500ms);
    room.runToEndOfHand(1);

    EXPECT_EQ(room.text(me, "pots|shw|flp|trn|rvr|win|rRB"), R"(pots 300:400 1
shw 100:0:Ah,Ad;101:1:Kc,Jd;1:2:Kh,Qd
flp Ks;9c;7h
trn 4s
rvr 2d
pots 400 0
win 1;1:2:400:2:0:0,1,2,3,4:a Pair of Kings:Queen
pots 300 0
win 0;100:0:300:2:0:0,1,2,3,4:a Pair of Aces:
pots 0 0
rRB 1 101)");
    // 500 - 300 + 400: the stack counts the net result, while the report's winnings hold the whole
    // pot of 400.
    EXPECT_EQ(room.table.snapshot().seats[2].stack, 600);
    EXPECT_EQ(room.reports.value(0).winnings, 400);
    EXPECT_EQ(room.reports.value(0).kinds, QList{WinKind::OnePair});
}

TEST(SandboxTable, WhoeverLeavesADecidedHandKeepsTheirWinnings) {
    TestRoom room(tableOf(3, 2));
    prepareSidePot(room);
    room.allInOnTurn(me);
    room.runUntil([](const TableSnapshot& now) { return now.phase == TablePhase::Result; });
    room.table.userLeft(me);
    // Runs until no task is left, which also shows that the table stops scheduling once its only
    // user is gone.
    while (room.step()) {
    }
    // The buy-in of 500 left the bank and the final stack of 600 came back.
    EXPECT_EQ(room.banks[me], TestRoom::startingBank + 100);
    EXPECT_EQ(room.table.snapshot().handNumber, 1) << "an empty room deals no further hand";
}

TEST(SandboxTable, CatchesUpOnTheHandAndTheOpenTurn) {
    TestRoom room(tableOf(3, 2));
    prepareSidePot(room);
    waitForTurn(room, me);
    room.bet(me, "raise", 20);
    // The raise passes the turn on at once, so this wait ends at the user's next decision, on the
    // flop.
    waitForTurn(room, me);
    // Drops what was heard so far, so that the text below is only the reply to sCR.
    room.heard[me].clear();
    room.table.handle(me, "sCR", {});
    // The big blind of 10 plus the raise of 20 makes 30 from each of three players, hence the pot
    // of 90 and 470 chips left. The final 7 is the decision's id: three decisions before the flop
    // up to the raise, two calls, one check, and now this one.
    EXPECT_EQ(room.text(me, ".*"), "start 1\ndealer 100\npck Kh;Qd\nflp Ks;9c;7h\npots 90 0\nrTSP :CHECK:\nrACV 0\n"
                                   "rDB 0 10 470 470 0 7\nrCRD");
}

TEST(SandboxTable, ReportsIllegalActionsButNotLateOnes) {
    TestRoom room(tableOf(2, 0));
    room.sit(me, 0, 500);
    room.sit(other, 1, 500);
    waitForTurn(room, me);

    const auto bet = [](const char* type, int amount, int id = 1) {
        return QJsonObject{{"id", id}, {"amount", amount}, {"type", type}};
    };
    // The user has posted the small blind, owes 5 and holds 495. A raise therefore needs at least
    // 5 + 10 = 15 and at most 495, and both neighbours of that range are tried. The open decision
    // has id 1, so a call with id 2 is refused even though its amount is right.
    const std::tuple<int, const char*, QJsonObject> illegal[] = {
        {me, "aBR", bet("check", 0)},
        {me, "aBR", bet("call", 4)},
        {me, "aBR", bet("raise", 14)},
        {me, "aBR", bet("raise", 496)},
        {me, "aBR", bet("call", 5, 2)},
        {other, "aF", {{"id", 1}}},
        {me, "tSU", {{"seat", 2}}},
        {me, "sGPR", {{"gid", 9}}},
        {me, "nope", {}},
        {me, "aC", {{"avatarURL", "http://a/b|2,http://c"}}},
    };
    for (const auto& [user, command, params] : illegal) {
        room.table.handle(user, command, params);
        // Emptying the list makes each case count only its own error and leaves none for the
        // room's destructor.
        EXPECT_EQ(std::exchange(room.errors, {}).size(), 1) << command;
        EXPECT_EQ(room.table.snapshot().turnUser, me);
    }

    room.runToEndOfHand(1);
    // This answers a decision that has already run out. It must neither add an error nor move
    // chips: 495 is the stack less the small blind.
    room.bet(me, "call", 5);
    EXPECT_EQ(room.table.snapshot().seats[0].stack, 495);
}

TEST(SandboxTable, APlayerWhoKeepsTimingOutIsSatOutAndThenStoodUp) {
    TestRoom room(tableOf(3, 2));
    room.table.setBotStyle(BotStyle::AlwaysCall);
    room.sit(me, 2, 500);
    // No answer is ever sent for the user, and a user of -1 marks the seat as free again.
    room.runUntil([](const TableSnapshot& now) { return now.seats[2].user == -1; });
    EXPECT_EQ(room.text(me, "rSO|rSTOK|rPST"), "rSO timeout 5\nrSTOK\nrPST 1 2 P1");
    EXPECT_EQ(room.table.snapshot().handNumber, 6);
}

TEST(SandboxTable, SittingOutSkipsHandsAndStandingUpBarsTheRestOfOne) {
    TestRoom room(tableOf(3, 2));
    room.sit(me, 2, 500);
    room.table.handle(me, "aSO", {});
    room.runToEndOfHand(2);
    // The first field is the user and the last the bet; the second is 4 while sitting out, where a
    // folded seat has 1.
    EXPECT_EQ(room.variables["uSx_2"], "1:4:0:0");
    EXPECT_EQ(room.text(me, "pck"), "");

    room.table.handle(me, "aSI", {});
    // The player must be in a hand before standing up, because the refusal to sit down again
    // concerns the rest of that hand.
    room.runUntil([](const TableSnapshot& now) { return now.seats[2].inHand; });
    room.table.handle(me, "tST", {});
    room.table.handle(me, "tSU", {{"seat", 2}});
    EXPECT_EQ(room.text(me, "rSO|rSI|rSTOK|rBIW"), "rSO request 5\nrSI request\nrSTOK\nrBIW");
}

TEST(SandboxTable, AddedBotsFillTheFreeSeatsAndNoMore) {
    TestRoom room(tableOf(4, 1));
    room.table.addBots(2);
    const TableSnapshot filled = room.table.snapshot();
    EXPECT_EQ(room.table.seatedCount(), 3);
    // The new bots take seats 1 and 2, next to the one that was there from the start.
    for (const SeatSnapshot& seat : filled.seats.sliced(1, 2))
        EXPECT_TRUE(seat.bot && seat.stack == 2000);
    EXPECT_EQ(filled.seats[3].user, -1);

    room.table.addBots(2);
    EXPECT_EQ(room.table.seatedCount(), 4);
    // One of the two bots still found a seat, so the message counts only the other.
    EXPECT_EQ(std::exchange(room.errors, {}), QStringList{"no free seat for 1 more bots"});
}

TEST(SandboxTable, RefillsALostStackAsThePlayerAsked) {
    struct Case {
        bool rebuy, topOff;
        qint64 botStack, stackAfter;
        const char* lastWord;
    };
    for (const auto& [rebuy, topOff, botStack, stackAfter, lastWord] :
         {Case{true, false, 900, 500, "rRB 1 1"}, Case{false, true, 100, 2000, "rTO 1 1"},
          Case{false, false, 900, 0, "rBI 1 9500 200 2000 30"}}) {
        TestRoom room(tableOf(2, 1, TableKind::AllInOrFold));
        room.table.setBotStyle(BotStyle::AlwaysCall);
        room.table.setBotStack(0, botStack);
        room.table.stackNextDeck({{{0, "Ah Ad"}, {1, "7c 2d"}}, "Ks 9c 8h 4s 3d"});
        room.sit(me, 1, 500, rebuy, topOff);
        room.allInOnTurn(me);
        room.runToEndOfHand(1);
        EXPECT_EQ(room.lines(me, "rRB|rTO|rBI").last().toStdString(), lastWord);
        EXPECT_EQ(room.table.snapshot().seats[1].stack, stackAfter);
        // A refill only moves chips from bank to stack, so their sum falls by just what was lost.
        // With the top-off, 100 are lost and 1600 added: 7900 + 2000 = 9900.
        EXPECT_EQ(room.banks[me] + stackAfter, TestRoom::startingBank - std::min<qint64>(botStack, 500));
    }
}

TEST(SandboxTable, ChargesForGiftsAndClosesTheShopEvenWhenTheBankIsShort) {
    TestRoom room(tableOf(2, 1));
    room.sit(me, 1, 500);
    room.table.handle(me, "sGP", {{"sfid", "100"}, {"gid", 1}});
    room.table.handle(me, "sGPR", {{"gid", 1}});
    room.table.handle(me, "sGPR", {{"gid", 1}});
    // The buy-in leaves 9500. The first gift costs 3000 and the round for both seats 6000, so 500
    // remain and the second round gives nothing.
    EXPECT_EQ(room.text(me, "rGP"), "rGP 1 100 Tea\nrGP 1 100 Tea\nrGP 1 1 Tea");
    EXPECT_EQ(room.lines(me, "user").first(), "user 100 item_id=1|1|1");
    // One for each request, the unpaid one included.
    EXPECT_EQ(room.lines(me, "rTGB").size(), 3);
    EXPECT_EQ(room.banks[me], 500);
}

TEST(SandboxTable, ASitAndGoRunsToItsPlacesAndOpensAgain) {
    TestRoom room(tableOf(4, 1, TableKind::SitAndGo));
    room.table.setBotStyle(BotStyle::AllIn);
    room.sit(me, 1, 0);
    room.sit(other, 2, 0);
    room.runUntil([&](auto&) { return room.variables["sitngoStatus"] == "1"; });
    room.table.setBotStack(3, 400);
    // Everybody goes all in against the aces of seat 1, so one hand settles the places.
    room.table.stackNextDeck({{{0, "7c 2d"}, {1, "Ah Ad"}, {2, "Qh Qd"}, {3, "Jh Jd"}}, "Ks 9c 8h 4s 3d"});
    room.table.setBotStack(0, 900);
    room.allInOnTurn(me);
    room.allInOnTurn(other);
    room.runUntil([&](auto&) { return room.variables["sitngoStatus"] == "0"; });

    // Four entries of 1000 make 4000; first place takes 0.5 of it, or 2000, and second place 0.3,
    // or 1200.
    EXPECT_EQ(room.text(me, "rSGBI|rSGO"), "rSGBI 1 Test 4 2 0.5 0.3 0.2 1000 0 1000 10000 1\nrSGO 1 2000 0.5 4000");
    EXPECT_EQ(room.text(other, "rSGO"), "rSGO 2 1200 0.3 4000");
    EXPECT_EQ(room.banks[me], TestRoom::startingBank + 1000);
    // Only the configured bot stays for the next game.
    EXPECT_EQ(room.table.seatedCount(), 1);
}

TEST(SandboxTable, RisingBlindsEndASitAndGoForAnAbsentPlayer) {
    TestRoom room(tableOf(6, 2, TableKind::SitAndGo));
    room.sit(me, 1, 0);
    // The user never acts, so the game can end for them only through the blinds and their
    // timeouts.
    room.runUntil([&](auto&) { return !room.lines(me, "rSGO").isEmpty(); });
    EXPECT_GT(room.variables["blindBig"].toInt(), 10);
}

/// The chips in the stacks, the bets and the pots.
qint64 chipsOn(const TableSnapshot& table) {
    // The typed zero keeps the sum in 64 bits. Banks are left out, so a buy-in or a refill changes
    // this total.
    qint64 chips = std::accumulate(table.pots.begin(), table.pots.end(), qint64(0));
    for (const SeatSnapshot& seat : table.seats)
        chips += seat.stack + seat.bet;
    return chips;
}

TEST(SandboxTable, ConservesChipsAtEveryStepOfManyHands) {
    for (int seats = 2; seats <= 9; ++seats) {
        TestRoom room(tableOf(seats, seats, seats == 5 ? TableKind::AllInOrFold : TableKind::Cash), seats);
        room.table.setBotStyle(BotStyle::Random);
        room.table.setBotStyle(BotStyle::Natural, 0);
        // The user only watches: all seats hold bots, but an empty room would deal no further
        // hands.
        room.enter(me);
        qint64 chips = 0;
        room.runUntil([&](const TableSnapshot& now) {
            room.heard[me].clear();
            // Stacks may be refilled between hands, so the expected total is taken anew there and
            // must then hold through the hand.
            if (now.phase == TablePhase::Waiting)
                chips = chipsOn(now);
            EXPECT_EQ(chipsOn(now), chips) << seats << " seats, hand " << now.handNumber;
            // Stopping at the first failure avoids repeating it for every later step.
            return now.handNumber > 80 || HasFailure();
        });
    }
}

TEST(SandboxTable, ConservesChipsWhilePlayersComeAndGoAtAnyMoment) {
    for (quint32 seed = 1; seed <= 40; ++seed) {
        constexpr int players = 4;
        TestRoom room(tableOf(players, 0), seed);
        QRandomGenerator whim(seed);
        for (int move = 0; move < 600; ++move) {
            const int user = 1 + whim.bounded(players);
            if (const int turn = room.table.snapshot().turnUser; turn != -1 && whim.bounded(2) == 0) {
                const QStringList limits = room.decision(turn);
                const bool allIn = whim.bounded(4) == 0;
                // Field 0 of the decision is the amount to call and field 3 the most that can be
                // bet.
                room.bet(turn, allIn ? "raise" : limits[0] == "0" ? "check" : "call", limits[allIn ? 3 : 0].toInt());
            } else if (whim.bounded(8) == 0) {
                room.table.handle(user, "tST", {});
            } else if (room.table.snapshot().phase == TablePhase::Waiting) {
                // Each user has a seat of their own, user 1 seat 0 and so on, so no two compete
                // for one.
                room.sit(user, user - 1, 200 + whim.bounded(200));
                room.step();
            } else {
                room.step();
            }
        }
        // Without new hands the table comes to rest, and the chips can be counted.
        room.table.holdDealing(true);
        room.runUntil([](const TableSnapshot& now) { return now.phase == TablePhase::Waiting; });
        const qint64 inBanks = std::accumulate(room.banks.begin(), room.banks.end(), qint64(0));
        // Only users who entered have a bank, and no bots bring chips of their own. With all four
        // in, banks and table must hold 40,000 together.
        EXPECT_EQ(inBanks + chipsOn(room.table.snapshot()), room.banks.size() * TestRoom::startingBank) << seed;
    }
}

} // namespace
} // namespace sandbox::test
