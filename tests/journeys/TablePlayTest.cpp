/*
 * Plays whole hands at a sandbox table and compares the screen with the dealer's own snapshot, and
 * the commands sent with the expected ones. A test joins a table, sets how the bots play, sits
 * down and deals, often with chosen cards, then checks or calls until the moment it wants to look
 * at. Where the exact message matters, the test pushes it itself, and has the sandbox ignore the
 * player's commands so that the real hand doesn't move on. Ignored commands are still recorded, so
 * they can be checked. Time passes only as the driver advances it, which is why the waits in the
 * scripts decide what has landed on screen.
 */
#include "sandbox/accounts/Account.h"
#include "services/ServerTidewire.h"
#include "sim/drive/Sight.h"
#include "support/TableJourney.h"
#include "table/model/TableFacts.h"
#include "ui/Root.h"
#include "ui/View.h"

using sandbox::BotStyle;
using sandbox::TablePhase;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Turns the dealer's card names into picture names, "As" into "cAs". The list is taken by value,
// so the caller's cards keep their names.
QStringList textures(QStringList cards) {
    for (QString& card : cards)
        card.prepend(u'c');
    return cards;
}

class TablePlay : public TableJourney {
protected:
    // The bots get their style before the player sits down, so it already holds in the player's
    // first hand.
    void sitWithCallers(const QString& name = "Kowloon", const QString& zone = "Hong Kong") {
        joinTable(name, zone);
        table().setBotStyle(BotStyle::AlwaysCall);
        sitDown();
    }
    // Asks both the screen and the dealer, since either can be ahead: the button may not have
    // appeared yet, or may still be there after the turn has passed on.
    bool myTurn() { return sees("#bFold") && table().snapshot().turnUser == ServerTidewire::Instance().getMyUserId(); }
    bool handIsOver() { return table().snapshot().phase == TablePhase::Waiting; }
    void checkOrCall() { drive(sees("#bCheck") ? "tap #bCheck" : "tap #bCall"); }
    // Waits for a turn or the condition, and looks at the condition first. When both come together
    // the turn is left unplayed, so the test can act in it; a condition that holds from the start
    // plays nothing.
    void callDownUntil(const std::function<bool()>& condition) {
        for (until([&] { return myTurn() || condition(); }); !condition();
             until([&] { return myTurn() || condition(); }))
            checkOrCall();
    }
    // The parameters of the last such command, without its id, so that they compare equal to a
    // plain bet(). If none was sent, value(-1) gives an empty map and the comparison fails instead
    // of crashing.
    QVariantMap lastAnswer(const QString& command = "aBR") {
        QVariantMap params = sent(command).value(sent(command).size() - 1);
        params.remove("id");
        return params;
    }
    static QVariantMap bet(const QString& type, qint64 amount, const QString& action = "") {
        return {{"type", type}, {"amount", amount}, {"action", action}};
    }
    QList<int> botSeats() {
        QList<int> seats;
        for (int seat = 0; seat < table().snapshot().seats.size(); ++seat) {
            if (table().snapshot().seats[seat].bot)
                seats << seat;
        }
        return seats;
    }

    // Compares stacks, bets, cards, pot and board with one snapshot taken at the start. Chips or
    // cards still in flight would count as a difference, so callers let the animations finish
    // first.
    void expectScreenMatchesTheDealer() {
        const sandbox::TableSnapshot truth = table().snapshot();
        SCOPED_TRACE("hand " + std::to_string(truth.handNumber));
        for (int seat = 0; seat < truth.seats.size(); ++seat) {
            const sandbox::SeatSnapshot& player = truth.seats[seat];
            const QString number = QString::number(seat);
            // An empty seat has no stack to show, but its bet and cards are still checked, and
            // must be blank.
            if (player.user >= 0) {
                EXPECT_THAT(textsIn("seat" + number), Contains(longCash(player.stack))) << seat;
            }
            EXPECT_EQ(textsIn("bet" + number).join(""), player.bet > 0 ? shortCash(player.bet) : "") << seat;
            QStringList cards;
            // A player who has folded, and everyone between hands, shows no cards. Otherwise the
            // own cards lie face up and the others show two backs.
            if (player.inHand && truth.phase != TablePhase::Waiting)
                cards = seat == mySeat() ? textures(player.cards) : QStringList{"cBack", "cBack"};
            EXPECT_EQ(artIn("hand" + number), cards) << seat;
        }
        // The sum of all pots is compared with the one text in pot0. The qint64 start value keeps
        // the addition in 64 bits.
        const qint64 pot = std::accumulate(truth.pots.begin(), truth.pots.end(), qint64());
        EXPECT_EQ(textsIn("pot0").join(""), pot > 0 ? shortCash(pot) : "");
        EXPECT_EQ(artIn("board"), truth.phase == TablePhase::Waiting ? QStringList() : textures(truth.board));
    }
};

} // namespace

TEST_F(TablePlay, CallsAndChecksToAShowdown) {
    sitWithCallers();
    const int bot = botSeats().first();
    // The ace on the board pairs the player's own, while the bot pairs nothing, so the winner and
    // the line in the dealer's log are known beforehand.
    deal({{{mySeat(), "Ah Td"}, {bot, "Kc 2d"}}, "As 9c 7h 4d 3s"});
    callDownUntil([&] { return sees("#userWinner"); });

    EXPECT_THAT(artIn("board"), ElementsAre("cAs", "c9c", "c7h", "c4d", "c3s"));
    EXPECT_THAT(artIn("hand" + QString::number(bot)), ElementsAre("cKc", "c2d"));
    EXPECT_THAT(artIn("seat" + QString::number(mySeat())), Contains("userWinner"));
    EXPECT_EQ(lastAnswer(), bet("check", 0));
    for (const char* sound : {"shuffle", "beep", "check", "deal", "winner"})
        EXPECT_THAT(driver().audio().played, Contains(sound));

    drive("tap #chatButton\ntap DEALER CHAT\nwait Tess won Main Pot($20) with a Pair of Aces\nkey back\nadvance 4000");
    expectScreenMatchesTheDealer();
    // Once everything has come to rest, the table must stop redrawing.
    EXPECT_EQ(driver().framesDrawnDuring(2000), 0);
}

TEST_F(TablePlay, RaisesFromThePickerThenGoesAllIn) {
    sitWithCallers();
    deal();
    callDownUntil([&] { return table().snapshot().phase == TablePhase::Flop; });
    // A tap outside the picker closes it without a bet.
    drive("tap #bRaise\nwait POT: 20\ntap @0.3,0.3");
    EXPECT_FALSE(sees("CONFIRM"));

    // Two steps up and one down leave a single step above the starting amount.
    drive("tap #bRaise\ntap #upArrow\ntap #upArrow\ntap #downArrow\ntap CONFIRM");
    EXPECT_EQ(lastAnswer(), bet("raise", 15));

    drive("tap #bRaise");
    // Read before the bet, because afterwards the chips are no longer in the stack. The drag to
    // the top then picks all of it, and the command names the all-in button though its type is
    // still raise.
    const qint64 stack = table().snapshot().seats[mySeat()].stack;
    drive("drag 0.9,0.6 0.9,0.05\ntap CONFIRM");
    EXPECT_EQ(lastAnswer(), bet("raise", stack, "allin_button"));
    // With all the chips in, the rest of the board comes without another decision, so neither set
    // of buttons may show.
    until([&] { return artIn("board").size() == 5; });
    EXPECT_FALSE(sees("#actAuto") || sees("#actNormal"));
}

TEST_F(TablePlay, AChoiceMadeBeforehandIsCarriedOut) {
    sitWithCallers("Soho", "London");
    // The dealer never hears the answers, so the hand stands still while the test pushes one turn
    // after another.
    sandbox().ignore("aBR");
    sandbox().ignore("aF");
    const auto turnAt = [&](const QString& user) {
        sandbox().pushFrame(
            QString(R"({"t":"roomVars","room":%1,"vars":[["turnAt","%2"]]})").arg(sandbox().roomOf(me.id)).arg(user));
    };
    deal();
    until([&] { return myTurn(); });

    // The toggle, the amount to call, and the command and answer expected. The same toggle answers
    // differently by amount: check-or-fold checks at 0 and folds at 40, while plain fold gives up
    // the hand even when checking is free.
    const std::tuple<QString, QString, QString, QVariantMap> cases[] = {
        {"bAutoCall", "0", "aBR", bet("check", 0, "auto_check")},
        {"bAutoCall", "40", "aBR", bet("call", 40, "auto_call")},
        {"bAutoCallAny", "0", "aBR", bet("check", 0, "auto_check")},
        {"bAutoCallAny", "900", "aBR", bet("call", 900, "auto_call_any")},
        {"bAutoCheckFold", "0", "aBR", bet("check", 0, "auto_check_fold")},
        {"bAutoCheckFold", "40", "aF", {{"action", "auto_check_fold"}}},
        {"bAutoFold", "0", "aF", {{"action", "auto_fold"}}},
    };
    for (const auto& [toggle, toCall, command, answer] : cases) {
        // With -1 it is nobody's turn, which is when the toggles can be tapped.
        turnAt("-1");
        drive("tap #" + toggle);
        forgetSent();
        push({"rDB", toCall, "10", "0", "500", "0", "7"});
        // The answer doesn't go out with the message but a moment later, within the 120 ms below.
        EXPECT_THAT(sent(command), IsEmpty());
        driver().advance(120);
        EXPECT_EQ(lastAnswer(command), answer) << toggle.toStdString();
    }

    // Another amount takes the choice back; and a call beyond the stack shows the stack, but sends the whole amount.
    turnAt("-1");
    drive("tap #bAutoCall");
    push({"rACV", "1500"});
    EXPECT_THAT(textsIn("bAutoCall"), ElementsAre("CALL \n$1.5 K"));
    // Had the choice survived the new amount, this turn would be answered by itself; instead the
    // buttons wait for a tap.
    push({"rDB", "1500", "10", "0", "500", "0", "8"});
    EXPECT_THAT(textsIn("actNormal"), ElementsAre("FOLD", "CALL", "$500"));
    drive("tap #bCall");
    EXPECT_EQ(lastAnswer(), bet("call", 1500));
}

TEST_F(TablePlay, AChoiceMadeBeforehandNeverReachesALaterRound) {
    sitWithCallers("Soho", "London");
    sandbox().ignore("aBR");
    sandbox().ignore("aF");
    deal();
    until([&] { return myTurn(); });
    const QString mine = QString::number(ServerTidewire::Instance().getMyUserId());
    // The flop, turn, river, showdown and next hand, each of which must drop the choice.
    const QStringList laterRounds[] = {
        {"flp", "As;9c;7h"}, {"trn", "4d"}, {"rvr", "3s"}, {"shw", mine + ":0:Ah,Kd"}, {"start", "77"}};
    for (const QStringList& round : laterRounds) {
        sandbox().pushFrame(
            QString(R"({"t":"roomVars","room":%1,"vars":[["turnAt","-1"]]})").arg(sandbox().roomOf(me.id)));
        // This toggle accepts any amount, so the 40 pushed later can't be what cancels it; only
        // the new round can.
        drive("tap #bAutoCallAny");
        push(round);
        forgetSent();
        push({"rDB", "40", "10", "0", "500", "0", "7"});
        // As long as the test above gives an automatic answer to go out, so silence here means
        // that the choice is gone.
        driver().advance(120);
        EXPECT_THAT(sent("aBR"), IsEmpty()) << round.first().toStdString();
    }
}

// Between hands, a table left with one player shows nothing of the last hand.
TEST_F(TablePlay, TooFewPlayersBetweenHandsClearTheTable) {
    sitWithCallers();
    deal();
    callDownUntil([&] { return table().snapshot().phase == TablePhase::Flop; });
    until([&] { return myTurn(); });
    // Makes sure that there is a board, a pot and a running clock to clear, or the checks below
    // would pass without proving anything.
    ASSERT_FALSE(artIn("board").isEmpty() || textsIn("pot0").isEmpty() || !sees("#bigRightFilledBar"));

    sandbox().pushFrame(
        QString(R"({"t":"roomVars","room":%1,"vars":[["turnProgress",0],["pc",1]]})").arg(sandbox().roomOf(me.id)));
    driver().settle();
    EXPECT_THAT(artIn("board"), IsEmpty());
    for (int seat = 0; seat < table().snapshot().seats.size(); ++seat)
        EXPECT_THAT(artIn("hand" + QString::number(seat)), IsEmpty()) << seat;
    EXPECT_THAT(textsIn("pot0"), IsEmpty());
    EXPECT_FALSE(sees("#bigRightFilledBar") || sees("#bigLeftFilledBar"));
    EXPECT_FALSE(sees("#actNormal") || sees("#actAuto"));
}

TEST_F(TablePlay, AllInOrFoldOffersNothingElse) {
    sitWithCallers("Larvotto", "Monte Carlo");
    deal();
    until([&] { return myTurn(); });
    EXPECT_THAT(textsIn("actNormal"), ElementsAre("FOLD", "ALL-IN"));
    const qint64 stack = table().snapshot().seats[mySeat()].stack;
    drive("tap ALL-IN");
    EXPECT_EQ(lastAnswer(), bet("raise", stack, "allin_button"));
}

TEST_F(TablePlay, TheOwnCardsKeepClearOfTheClockAndTheButtons) {
    prepare({.device = "ios-tablet", .bonuses = false});
    // The second table offers only fold and all-in, so the cards are checked against both sets of
    // buttons.
    for (const auto& [name, zone] : {std::pair{"Kowloon", "Hong Kong"}, {"Larvotto", "Monte Carlo"}}) {
        sitWithCallers(name, zone);
        deal({{{mySeat(), "Ah Kd"}}, ""});
        drive("wait #bFold\nadvance 2500");
        const sim::Sight sight;
        // The union is the smallest rectangle around both cards, so the space between them must be
        // clear as well.
        const QRectF cards = sight.find("#cAh")->area | sight.find("#cKd")->area;
        for (const char* other : {"#bFold", "#bigCircleWithBackground"})
            EXPECT_FALSE(cards.intersects(sight.find(other)->area)) << name << ' ' << other;
        drive("tap #leaveButton\ntap LEAVE TABLE");
        waitForLobby();
    }
}

TEST_F(TablePlay, ASidePotAndASplitPotArePaid) {
    sitWithCallers("Hampstead", "London");
    const QList<int> bots = botSeats();
    table().setBotStack(bots[0], 300);
    table().setBotStack(bots[1], 50'000);
    table().setBotStyle(BotStyle::AllIn, bots[0]);
    // The aces win the main pot of 3 * 300 = $900. The other two both hold a pair of kings with a
    // queen, so they split what they bet beyond 300, $100 each.
    deal({{{bots[0], "Ah Ad"}, {bots[1], "Kc Qd"}, {mySeat(), "Kd Qc"}}, "Ks 9c 7h 4d 2s"});
    callDownUntil([&] { return table().snapshot().phase == TablePhase::Flop; });
    drive("tap #bRaise\ntap CONFIRM");
    callDownUntil([&] { return sees("#userWinner"); });
    driver().advance(300);
    // Counted by their chips: an amount in flight hides while it crosses the board.
    const auto sharesOfAHundred = [](const sim::Sight::Thing& thing) {
        return thing.item->inherits("ChipStash") && thing.item->property("valueText") == "$100";
    };
    EXPECT_EQ(std::ranges::count_if(sim::Sight().things(), sharesOfAHundred), 2) << "a share flies to each winner";

    until([&] { return handIsOver(); });
    drive("advance 1000\ntap #chatButton\ntap DEALER CHAT\nadvance 100");
    const QStringList log = textsIn("dealerLog");
    EXPECT_EQ(log.filter("won Side Pot 1($100)").size(), 2);
    EXPECT_EQ(log.filter("won Main Pot($900)").size(), 1);
    drive("key back");
    expectScreenMatchesTheDealer();
}

TEST_F(TablePlay, OnlyTheOwnClockReportsATimeOut) {
    sitWithCallers();
    deal();
    // The limit lies between 19 and 20.2 seconds. Running out must also close the picker that was
    // left open.
    drive("tap #bRaise\nadvance 19000");
    EXPECT_THAT(sent("aFT"), IsEmpty());
    drive("advance 1200");
    EXPECT_EQ(sent("aFT").size(), 1);
    EXPECT_FALSE(sees("CONFIRM") || sees("#raiseBackground"));

    until([&] { return handIsOver() || myTurn(); });
    sandbox().ignore("aFT");
    forgetSent();
    // Gives a bot the turn with a limit of one second. Its clock runs out and disappears within
    // 1100 ms, but the player's client must not report it.
    sandbox().pushFrame(QString(R"({"t":"roomVars","room":%1,"vars":[["time_limit_real",1],["turnAt",%2]]})")
                            .arg(sandbox().roomOf(me.id))
                            .arg(table().snapshot().seats[botSeats().first()].user));
    drive("wait #bigRightFilledBar\nadvance 1100");
    EXPECT_FALSE(sees("#bigRightFilledBar"));
    EXPECT_THAT(sent("aFT"), IsEmpty());
}

TEST_F(TablePlay, CatchesUpAfterTheBackground) {
    sitWithCallers("Soho", "London");
    deal();
    // Away in the middle of the flop, and back in a later hand.
    callDownUntil([&] { return artIn("board").size() == 1; });
    drive("background");
    until([&] { return handIsOver(); });
    drive("foreground\nadvance 100");
    // The player may have been sat out while away, and has to sit in again to be dealt into the
    // next hand.
    if (table().snapshot().seats[mySeat()].satOut)
        drive("tap #leaveButtonSatOut\ntap SIT IN");
    deal();
    callDownUntil([&] { return table().snapshot().phase == TablePhase::Flop; });

    drive("background");
    until([&] { return table().snapshot().turnUser == ServerTidewire::Instance().getMyUserId(); });
    // After a single short step the screen must already be right, with no replay of what was
    // missed. The second look, 3 seconds later, catches anything that arrives late and spoils it.
    drive("foreground\nadvance 16");
    expectScreenMatchesTheDealer();
    drive("advance 3000");
    expectScreenMatchesTheDealer();
    callDownUntil([&] { return handIsOver(); });
}

TEST_F(TablePlay, APotWonInTheBackgroundDoesNotHideTheNext) {
    joinTable();
    push({"pots", "200", "1"});
    drive("advance 500\nbackground");
    push({"win", "0;1:0:200:2:0:0,1,2,3,4:a Pair:"});
    // The new pot has the same amount as the one just won, so the screen can't tell them apart by
    // the number.
    push({"pots", "200", "1"});
    drive("foreground\nadvance 100");
    EXPECT_THAT(textsIn("pot0"), ElementsAre("$200"));
}

TEST_F(TablePlay, EveryWinnerOfAPotIsCheered) {
    joinTable();
    // The cheers match the records after the first field, also when two share a pot or a record
    // starts with -1.
    const std::pair<QString, qsizetype> cases[] = {
        {"0;1:0:100:2:0:0,1:a Pair:", 1},
        {"0;1:0:50:2:0:0,1:a Pair:;2:1:50:2:0:0,1:a Pair:", 2},
        {"1;1:0:50:0:0:::;-1:1:50:0:0:::", 2},
    };
    for (const auto& [records, cheers] : cases) {
        driver().audio().played.clear();
        push({"win", records});
        EXPECT_EQ(driver().audio().played.count("winner"), cheers) << records.toStdString();
    }
}

TEST_F(TablePlay, ASitAndGoRunsToItsResult) {
    joinTable("Quick Draw", "SitNGo");
    table().setBotStyle(BotStyle::AllIn);
    const int bot = botSeats().first();
    drive("tap #sitButton\nwait START WITH $500 TOURNEY CHIPS\nwait 1 K\ntap Buy In\nadvance 100");
    // The table has two seats, so the player gets the one the bot leaves free: 1 - 0 = 1, or 1 - 1
    // = 0.
    EXPECT_THAT(sent("sBI"), ElementsAre(QVariantMap{{"seat", 1 - bot}}));
    deal({{{1 - bot, "Ah Ad"}, {bot, "7c 2d"}}, "As 9c Jh 4d 3s"});
    callDownUntil([&] { return sees("CONGRATULATIONS"); });
    drive("wait YOU PLACED 1st! YOU WON $1,000\ntap OK");
    waitForLobby();
    EXPECT_EQ(ServerTidewire::Instance().getActiveRoom().name, "Lobby");
}

TEST_F(TablePlay, LeavingInTheMiddleOfAnAnimationFreesEverything) {
    sitWithCallers("Camden", "London");
    deal();
    callDownUntil([&] { return sees("#userWinner"); });
    // A QPointer turns null when its object is destroyed, so these watch the objects without
    // keeping them alive.
    QList<QPointer<QObject>> made{Root::currentState()};
    for (QObject* child : Root::currentState()->findChildren<QObject*>())
        made << child;
    // findChildren follows the QObject parents, while items on screen hang together by their
    // visual parents, so those are gathered as well. An object listed twice does no harm, as both
    // counts below include it twice.
    for (const sim::Sight sight; const sim::Sight::Thing& thing : sight.things()) {
        if (Root::currentState()->isAncestorOf(thing.item))
            made << thing.item;
    }
    drive("tap #leaveButton\ntap LEAVE TABLE\nadvance 5000");
    EXPECT_TRUE(Root::isCurrent(StateId::LobbyState));
    EXPECT_EQ(made.count(nullptr), made.size());
}

TEST_F(TablePlay, TheScreenFollowsTheDealerThroughManyHands) {
    joinTable("Piccadilly");
    table().setBotStyle(BotStyle::Random);
    // Set before sitting down, since the buy-in is paid from it.
    sandbox().account(me.id)->chips = 1'000'000;
    sitDown();
    for (int hand = 0; hand < 15; ++hand) {
        deal();
        // The comma waits for a turn or the end of the hand before each test of the loop. Counting
        // from the hand's number shifts the pattern, so hands open differently: hand 0 with a
        // raise, hand 1 with a check or call, hand 4 with a fold.
        for (int turn = hand; until([&] { return myTurn() || handIsOver(); }), !handIsOver(); ++turn) {
            driver().advance(500);
            expectScreenMatchesTheDealer();
            // Folding comes before raising, so turn 9, which fits both, folds. A raise also needs
            // its button in sight, or the turn falls through to a check or call.
            if (turn % 5 == 4)
                drive("tap #bFold");
            else if (turn % 3 == 0 && sees("#bRaise"))
                drive("tap #bRaise\ntap #upArrow\ntap CONFIRM");
            else
                checkOrCall();
        }
        driver().advance(1000);
        expectScreenMatchesTheDealer();
    }
}
