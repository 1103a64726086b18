/*
 * Plays the poker table's client against a sandbox server and checks both what the screen shows
 * and what the client sends. A test usually signs in or joins a table, scripts taps, typing and
 * key presses through drive(), feeds it server messages with push() or the fixture's own frames,
 * and then reads the visible texts or the recorded commands. Time moves by the driver, so whatever
 * takes time needs an advance or a wait before it is checked. Services such as RunState and
 * PopupManager are singletons, so a setting made in one step still holds in the next. Devices and
 * accounts are prepared before joining, and a room or seat must exist before anything is addressed
 * to it.
 */
#include "sandbox/accounts/Account.h"
#include "services/BlockedList.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "sim/drive/Sight.h"
#include "support/TableJourney.h"
#include "table/chat/TableLog.h"
#include "table/model/TableLayout.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"

#include <QJsonArray>
#include <QJsonDocument>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Lets a test speak as the server about the room that the signed-in player is in, and finds the
// two users the tests talk about: the first bot at the table and the player.
class TableScreen : public TableJourney {
protected:
    // Stamps the player's current room on the frame, so the player must have joined one first.
    // Settling lets the client take the frame in before the caller looks at the screen.
    void pushFrame(QJsonObject frame) {
        frame["room"] = sandbox().roomOf(me.id);
        sandbox().pushFrame(QJsonDocument(frame).toJson(QJsonDocument::Compact));
        driver().settle();
    }
    void setRoomVariable(const QString& name, const QString& value) {
        // Variables travel as a list of [name, value] pairs, so blindBig set to 10 goes out as
        // [["blindBig","10"]]. The QJsonValue keeps that nesting: an array braced around a single
        // array can be taken as a copy of the inner one, which would lose a level.
        pushFrame({{"t", "roomVars"}, {"vars", QJsonArray{QJsonValue(QJsonArray{name, value})}}});
    }
    void setUserVariable(int user, const QString& name, const QString& value) {
        pushFrame({{"t", "userVars"}, {"user", user}, {"vars", QJsonArray{QJsonValue(QJsonArray{name, value})}}});
    }
    // The index of the first seat a bot holds. With no bot seated it equals the number of seats,
    // so bot() may be called only while one sits there.
    int botSeat() {
        const QList<sandbox::SeatSnapshot> seats = table().snapshot().seats;
        return static_cast<int>(std::ranges::find(seats, true, &sandbox::SeatSnapshot::bot) - seats.begin());
    }
    int bot() { return table().snapshot().seats[botSeat()].user; }
    // The number the server knows the player by in user frames and turn variables. It is not
    // me.id, which names the player's account in the sandbox.
    static int myId() { return ServerTidewire::Instance().getMyUserId(); }
};

} // namespace

TEST_F(TableScreen, TheOwnSeatTurnsToTheBottomCentre) {
    signIn();
    // Each case gives the seat count, the own seat (-1 leaves the layout uncentred) and the
    // position expected for each seat in turn. With nine seats and own seat 7, seat 7 takes
    // position 4, seat 8 takes 5, seats 0 to 2 take 6 to 8, and the count wraps so that seat 3
    // takes 0.
    const std::tuple<int, int, QList<int>> cases[] = {{2, -1, {4, 5}},
                                                      {2, 1, {5, 4}},
                                                      {3, 0, {4, 5, 3}},
                                                      {4, 2, {2, 3, 0, 1}},
                                                      {6, 1, {3, 4, 5, 0, 1, 2}},
                                                      {9, 7, {6, 7, 8, 0, 1, 2, 3, 4, 5}}};
    for (const auto& [seats, own, expected] : cases) {
        TableLayout layout(seats, {568, 320});
        if (own >= 0)
            layout.centreOn(own);
        QList<int> positions;
        for (int seat = 0; seat < seats; ++seat)
            positions << layout.getTablePosition(seat);
        EXPECT_EQ(positions, expected) << seats << " seats";
    }

    joinTable();
    sitDown();
    const sim::Sight sight;
    const QQuickItem* own = sight.find("#seat" + QString::number(mySeat()))->item;
    // The offsets from the centre of the 568 by 320 stage are fractions of its height on both
    // axes, which puts the own seat at 287.2, 224.
    EXPECT_EQ(own->position(), QPointF(284 + 0.01 * 320, 160 + 0.2 * 320));
    EXPECT_FALSE(sees("SIT"));
}

TEST_F(TableScreen, TheFeatureMenuAsksOnlyOnceTheTableHasAnnouncedItself) {
    signIn();
    forgetSent();
    joinTable();
    QStringList order = sentCommands();
    // Dropping the other commands keeps the order of the rest, so the check is that sCR goes out
    // ahead of both gPJT.
    order.removeIf([](const QString& command) { return command != "sCR" && command != "gPJT"; });
    EXPECT_THAT(order, ElementsAre("sCR", "gPJT", "gPJT"));
}

TEST_F(TableScreen, JoiningOnTheOwnTurnShowsTheButtonsUntilTheServerAsks) {
    signIn();
    // The id is known only after signing in, and the filter has to be in place before the join
    // whose frame it changes.
    const QString turnAt = QString(R"(["turnAt",%1])").arg(myId());
    // Rewrites the turnAt pair inside the joined frame so that the turn is already the player's on
    // arrival. Other frames pass through untouched.
    sandbox().setFrameFilter([turnAt](QString frame) {
        if (frame.contains("\"joined\""))
            frame.replace(QRegularExpression(R"(\["turnAt",[^\]]*\])"), turnAt);
        return QStringList{frame};
    });
    joinTable();
    EXPECT_THAT(textsIn("actNormal"), Contains("AMOUNT"));
    EXPECT_THAT(textsIn("actNormal"), Contains("FOLD"));
}

TEST_F(TableScreen, TheCashierSendsTheChoice) {
    joinTable();
    sandbox().ignore("sBI");
    sandbox().ignore("sBIU");
    // Two offers arrive back to back. The choice goes out once and for seat 3, so the second offer
    // neither replaces the first nor sends anything itself.
    push({"rBI", "3", "100000", "1000", "10000", "30"});
    push({"rBI", "4", "100000", "1000", "10000", "30"});
    // The cashier opens at $5,000 and one tap on plus makes it $6,000. Tapping both switches turns
    // them over: rebuy ends at 0 and topoff at 1, while the untouched cashier further down sends 1
    // and 0.
    drive("wait $5,000\ntap #plus\ntap #rebuy\ntap #topOff\ntap $6,000\nadvance 1000");
    EXPECT_THAT(sent("sBI"), ElementsAre(QVariantMap{{"seat", 3}, {"buyin", 6000}, {"rebuy", 0}, {"topoff", 1}}));
    EXPECT_FALSE(sees("TABLE CASHIER"));

    // The 900 chips here are less than the minimum of 1000, and the cashier then shows $0.
    push({"rBI", "3", "900", "1000", "10000", "30"});
    drive("wait $0");
    push({"rBIU", "2", "9000", "2000", "1500"});
    drive("tap N/A");
    // The earlier choice is still among the recorded commands, hence last(). The amount is the
    // 2000 named in the rBIU message.
    EXPECT_EQ(sent("sBI").last(), (QVariantMap{{"seat", 2}, {"buyin", 2000}, {"rebuy", 1}, {"topoff", 0}}));
}

TEST_F(TableScreen, TheCashiersCrossGivesUpASeatAndTheBackKeyDoesNot) {
    joinTable();
    sitDown();
    const QStringList rebuy{"rBI", QString::number(mySeat()), "5000", "200", "2000", "30"};
    push(rebuy);
    drive("advance 1000\nkey back\nadvance 1000");
    // No tST after the back key means the seat is still held, so the same message can be pushed
    // again to try the cross.
    EXPECT_THAT(sent("tST"), IsEmpty());
    push(rebuy);
    drive("tap #cross\nwait SIT");
    EXPECT_EQ(mySeat(), -1);
}

TEST_F(TableScreen, SitsOutAndInAndStandsUp) {
    joinTable();
    drive("tap #leaveButton");
    // Someone who is not seated is offered neither choice in the leave menu.
    EXPECT_FALSE(sees("STAND UP") || sees("SIT OUT"));
    drive("tap #leaveRedButton");
    sitDown();
    drive("tap #leaveButton\ntap SIT OUT\nwait YOU WILL BE SAT-OUT FOR 5 HANDS.\nadvance 3600");
    // While the player sits out the button goes by another name, leaveButtonSatOut, and sitting in
    // again brings leaveButton back.
    drive("tap #leaveButtonSatOut\ntap SIT IN\ntap #leaveButton\ntap STAND UP\nwait #sitButton");
    EXPECT_EQ(mySeat(), -1);
    EXPECT_FALSE(sees("#giftButton"));
}

TEST_F(TableScreen, TheBackKeyClosesOneThingAtATimeAndThenAsks) {
    joinTable();
    drive("tap #settingsButton\nwait CHAT BUBBLES\nkey back\ntap #leaveButton\nkey back");
    EXPECT_FALSE(sees("CHAT BUBBLES") || sees("LEAVE TABLE") || sees("CONFIRM"));
    // The second press neither closes the question, since NO can still be tapped, nor stacks
    // another on it, since a single NO leaves no popup open.
    drive("key back\nkey back\ntap NO\nadvance 1000");
    EXPECT_EQ(PopupManager::getInstance().topmost(), nullptr);
    drive("key back\nwait Are you sure you want to leave the room?\ntap OKAY");
    waitForLobby();
    EXPECT_EQ(ServerTidewire::Instance().getActiveRoom().name, "Lobby");
}

TEST_F(TableScreen, ADeviceWithABackKeyKeepsTheLobbysAndTheTablesOrders) {
    // The device has to be chosen before signing in, because the client is already running on it
    // from then on.
    prepare({.device = "android-phone", .bonuses = false});
    signIn();
    drive("key back\nwait exit the app\ntap NO\nadvance 700");
    joinTable();
    // The lobby asked about the app, and the table asks about the room. Once settings are open,
    // the back key closes them and does not bring the question up.
    drive("key back\nwait leave the room?\ntap NO\nadvance 700\ntap #settingsButton\nwait CHAT BUBBLES\nkey back");
    EXPECT_FALSE(sees("CHAT BUBBLES") || sees("leave the room?"));
    EXPECT_FALSE(simulator().device().exited);

    // Over the popup that reconnects, the table asks what the lobby asks there.
    const QStringList ends = {"drop\nwait SYSTEM CONNECTION LOST", R"(push ["rSD","1"])"
                                                                   "\nwait CONNECTION LOST"};
    // Each round starts with joinTable() and so has to end in the lobby.
    for (const QString& end : ends) {
        joinTable();
        // The question is refused once and then asked again, so a NO must not use it up or let the
        // next press leave the app.
        drive(end + "\nkey back\nwait exit the app\ntap NO\nadvance 700\nkey back\nwait exit the app");
        EXPECT_FALSE(simulator().device().exited) << end.toStdString();
        // The login button is tapped under try because it need not appear on both ways of losing
        // the connection.
        drive("tap NO\nadvance 700\ntap Reconnect\ntry tap LOGIN TO VELMAR POKER");
        waitForLobby();
    }
}

TEST_F(TableScreen, ChatSendsOneLineForEachOpening) {
    joinTable();
    drive("tap #chatButton");
    EXPECT_FALSE(sees("PLAYER CHAT")) << "while standing";
    sitDown();

    drive("tap #chatButton\ntap Custom chat...\ntype <b>hi</b>\nkey enter\nadvance 500");
    ASSERT_EQ(sent("say").size(), 1);
    // The line goes to the other players as it was typed, behind a [0] prefix, while the rUA
    // report next to it carries the same line with its markup escaped.
    EXPECT_EQ(sent("say").first()["text"], "[0]<b>hi</b>");
    EXPECT_THAT(sent("rUA"), ElementsAre(QVariantMap{{"action", "CHAT: [0]&lt;b&gt;hi&lt;/b&gt;"}}));
    EXPECT_TRUE(sees("#speechbubbleTest") && !sees("PLAYER CHAT"));

    RunState::Instance().CHAT_BUBBLES_ENABLED = false;
    // Time passes first so that the bubble of the first line is not mistaken for one belonging to
    // SORRY.
    drive("advance 3500\ntap #chatButton\ntap SORRY\nadvance 500");
    EXPECT_FALSE(sees("#speechbubbleTest"));
    // Blocking works by name, so the bot's name is looked up from its user id. The line it says
    // next must be missing from the log, which still lists the player's own two.
    BlockedList::Instance().blockUsers({ServerTidewire::Instance().getUserList()[bot()].name});
    pushFrame({{"t", "said"}, {"user", bot()}, {"text", "[0]psst"}});
    drive("tap #chatButton\nadvance 100");
    EXPECT_THAT(textsIn("chatLog"), ElementsAre("Tess <b>hi</b>", "Tess SORRY"));
}

TEST_F(TableScreen, ATouchMeantForSomethingElseSendsNoHalfTypedLine) {
    joinTable();
    sitDown();
    // Leaves the input by three routes, each with text still in it: another tab, a ready-made
    // phrase, and a tap on the felt. The typed words differ so that a line sent by mistake would
    // show which route sent it.
    drive("tap #chatButton\ntap Custom chat...\ntype typed then tab\ntap DEALER CHAT\nadvance 100");
    EXPECT_TRUE(sees("#dealerLog") && !sees("#chatInput")) << "the tab switches, the panel stays";
    drive("tap PLAYER CHAT\nwait Custom chat...\ntap Custom chat...\ntype typed then phrase\ntap SORRY\nadvance 500");
    EXPECT_FALSE(sees("PLAYER CHAT"));
    drive("tap #chatButton\ntap Custom chat...\ntype typed then felt\ntap @0.7,0.45\nadvance 500");
    EXPECT_FALSE(sees("PLAYER CHAT"));

    // Gathers what was said over all three openings. The phrase that was tapped is the one line
    // allowed.
    QStringList said;
    for (const QVariantMap& say : sent("say"))
        said << say["text"].toString();
    EXPECT_THAT(said, ElementsAre("[0]SORRY"));
    EXPECT_THAT(sent("rUA"), ElementsAre(QVariantMap{{"action", "CHAT: [0]SORRY"}}));
}

TEST_F(TableScreen, TheTurnClosesTheChatAndKeepsWhatWasTyped) {
    joinTable();
    sitDown();
    // A bot that calls keeps the hand going until the player's turn, which is what closes the
    // chat.
    table().setBotStyle(sandbox::BotStyle::AlwaysCall);
    drive("tap #chatButton\ntap Custom chat...\ntype half a thought");
    deal();
    drive("wait #bFold\nadvance 100");
    EXPECT_FALSE(sees("PLAYER CHAT"));
    // The waiting text is the proof that the draft survived: it is back in the reopened panel
    // without having been typed again or sent.
    drive("tap #chatButton\nwait half a thought");
    EXPECT_THAT(sent("say"), IsEmpty());
}

TEST_F(TableScreen, TheDealersLogShowsOutsideTextAsText) {
    joinTable();
    sitDown();
    // Markup in the bot's name has to come out as plain characters in each row that names it,
    // including those that put names in capitals.
    setUserVariable(bot(), "realName", "<u>Al");
    const QString al = QString::number(bot());
    const QString mine = QString::number(myId());
    // Each message is paired with the row it must leave. In 2;bot:0:50:3:0:0,1:<b>Pair:Ace the 2
    // makes it Side Pot 2, the 50 is the amount, and Ace after the hand's name becomes the kicker.
    // User 9999 has no name to show, so seat 4, counted from zero, is written as Seat #5. When the
    // hand's name is empty, the row stops after the amount.
    const std::pair<QStringList, QString> cases[] = {
        {{"start", "<b>7"}, "Game ID: <b>7"},
        {{"pck", "Th;<i>"}, "You were dealt: 10h, <i>"},
        {{"rTS", al, "RAISE", "1500"}, "<u>Al raised $1,500"},
        {{"rPST", "9999", "12", "<b>Bo"}, "<b>Bo left the table"},
        {{"xp", "5", "<b>luck"}, "+5 experience for <b>luck"},
        {{"cb", "2000", "play"}, "+$2,000 cash bonus for play"},
        {{"rLV", al, "4"}, "<U>AL was promoted to level 4!"},
        {{"rGP", mine, mine, "Apple<br>"}, "You bought yourself an Apple<br>"},
        {{"rGP", al, al, "Rose"}, "<U>AL bought themself a Rose"},
        {{"rGP", al, mine, "Rose"}, "<U>AL bought you a Rose"},
        {{"win", "2;" + al + ":0:50:3:0:0,1:<b>Pair:Ace"}, "<u>Al won Side Pot 2($50) with <b>Pair with Ace kicker"},
        {{"win", "0;9999:4:50:3:0:0,1:Pair:"}, "[Seat #5] won Main Pot($50) with Pair"},
        {{"win", "0;" + al + ":0:50:0:0:::"}, "<u>Al won Main Pot ($50)"},
        {{"rTO", "0", "9999"}, "<u>Al won Main Pot ($50)"},
    };
    drive("tap #chatButton\ntap DEALER CHAT");
    for (const auto& [message, line] : cases) {
        push(message);
        driver().advance(32);
        EXPECT_THAT(textsIn("dealerLog"), Contains(line));
    }
    // The rTO message must add no row. The line paired with it in the cases is the one that the
    // win before it had already left.
    EXPECT_THAT(textsIn("dealerLog").filter("top-off"), IsEmpty());

    // A full log still follows its newest row.
    for (int hand = 1; hand <= 210; ++hand)
        push({"start", QString::number(hand)});
    // Changing tabs and coming back must also end at the newest row, not at the place where a
    // fresh view would start.
    drive("wait Game ID: 210\ntap PLAYER CHAT\ntap DEALER CHAT\nwait Game ID: 210");

    TableLog log;
    for (int row = 1; row <= 250; ++row)
        log.addMessage(QString::number(row));
    // The log drops its oldest rows: after 250 messages it holds numbers 52 to 250, which is 199
    // rows.
    EXPECT_EQ(log.rowCount(), 199);
    EXPECT_EQ(log.at(0)->markup, "52");
}

// Rows that wrap are measured only once they are laid out, so the log must find its end from the rows themselves.
TEST_F(TableScreen, TheDealersLogEndsWithTheWholeNewestRow) {
    joinTable();
    sitDown();
    // Even amounts take the two-line reason and odd ones the three-line reason, so the rows differ
    // in height and the end of the log cannot be worked out from one row's height times their
    // number.
    const QString reasons[] = {"a reason that takes up two lines",
                               "a reason long enough that it runs on over three lines of the log"};
    const auto row = [&](int amount) {
        return u'+' + QString::number(amount) + " experience for " + reasons[amount % 2];
    };
    for (int amount = 1; amount <= 12; ++amount)
        push({"xp", QString::number(amount), reasons[amount % 2]});
    // Passes when the newest row's lower edge lies on the list's lower edge, within half a unit,
    // and the list itself starts 8 below its parent's top. The ASSERT leaves just this lambda,
    // before the missing row would be used, and the test goes on.
    const auto expectAtTheBottom = [&](int newest, const char* when) {
        driver().advance(600);
        const sim::Sight sight;
        const QQuickItem* list = sight.find("#dealerLog")->item;
        const sim::Sight::Thing* shown = sight.find(row(newest));
        ASSERT_NE(shown, nullptr) << when;
        EXPECT_NEAR(shown->item->mapToItem(list, {0, shown->item->height()}).y(), list->height(), 0.5) << when;
        EXPECT_NEAR(list->mapToItem(list->parentItem(), {}).y(), 0.025 * 320, 0.5) << when << ": a full log";
    };

    drive("tap #chatButton\ntap DEALER CHAT");
    expectAtTheBottom(12, "on opening");
    // Thirteen is odd, so this must be reasons[1] for row(13) to find the text.
    push({"xp", "13", reasons[1]});
    expectAtTheBottom(13, "after a new row");
    drive("drag 0.15,0.35 0.15,0.9\nadvance 1000\ndrag 0.15,0.35 0.15,0.9\nadvance 1000");
    // Without this check the last one could pass although nothing had been scrolled.
    ASSERT_FALSE(sees(row(13)));
    // Three swipes against the two drags that went up make sure the end is reached and pushed
    // against.
    for (int swipe = 0; swipe < 3; ++swipe)
        drive("drag 0.15,0.9 0.15,0.3\nadvance 1000");
    expectAtTheBottom(13, "after a scroll back down");
}

// The chat's rows stand from the top, each right under the one before however many lines it takes, until they fill
// the log; the dealer's gather at the bottom.
TEST_F(TableScreen, TheChatLogStandsFromTheTopUntilItIsFull) {
    prepare({.device = "ios-tablet", .bonuses = false});
    joinTable();
    sitDown();
    setUserVariable(bot(), "realName", "Al");
    // The rows of a log that are in sight, top to bottom, in the log's own coordinates; and the log's height.
    struct Row {
        QRectF area;
        QString text;
    };
    // Rows are looked up by their text, so the lines in a log must differ from one another. The
    // sort makes first and last mean top and bottom, whatever order the texts come in.
    const auto rowsIn = [&](const QString& log) {
        const sim::Sight sight;
        const QQuickItem* view = sight.find('#' + log)->item;
        QList<Row> rows;
        for (const QString& text : textsIn(log)) {
            const QQuickItem* row = sight.find(text)->item;
            rows.append({row->mapRectToItem(view, row->boundingRect()), text});
        }
        std::ranges::sort(rows, {}, [](const Row& row) { return row.area.top(); });
        return std::pair{rows, view->height()};
    };
    const double spacing = 2;

    // Each line sent closes the panel, so both rows arrive while it is hidden.
    drive("tap #chatButton\ntap NICE HAND\nadvance 600\ntap #chatButton\ntap Custom chat...\n"
          "type a line that wraps in two\nkey enter\nadvance 600\ntap #chatButton\nadvance 600");
    const auto [rows, height] = rowsIn("chatLog");
    ASSERT_EQ(rows.size(), 2);
    const QRectF first = rows[0].area;
    const QRectF second = rows[1].area;
    EXPECT_GT(second.height(), 1.5 * first.height()) << "the second row wraps";
    EXPECT_NEAR(first.top(), 0, 0.5);
    EXPECT_NEAR(second.top(), first.bottom() + spacing, 0.5);
    // Both rows fit in the upper half, so there is room below them and standing at the top is not
    // just the effect of a full log.
    EXPECT_LT(second.bottom(), height / 2);

    // Lines that arrive while the panel is open fill the log, and the newest row then ends at its bottom.
    for (int line = 1; line <= 12; ++line) {
        // Twelve rows of two lines are more than the log can show, and each takes a short advance
        // so that it arrives on its own.
        const QString text = "line " + QString::number(line) + " that runs on to a second";
        pushFrame({{"t", "said"}, {"user", bot()}, {"text", "[0]" + text}});
        driver().advance(100);
    }
    driver().advance(500);
    const auto [full, fullHeight] = rowsIn("chatLog");
    EXPECT_EQ(full.last().text, "Al line 12 that runs on to a second");
    EXPECT_NEAR(full.last().area.bottom(), fullHeight, 0.5);

    drive("tap DEALER CHAT\nadvance 600");
    const auto [dealt, dealerHeight] = rowsIn("dealerLog");
    ASSERT_FALSE(dealt.isEmpty());
    // Space above the first row and none below the last tells the dealer's log from the chat's,
    // which leaves its space below.
    EXPECT_GT(dealt.first().area.top(), 0) << "a log that does not fill its view";
    EXPECT_NEAR(dealt.last().area.bottom(), dealerHeight, 0.5);
}

TEST_F(TableScreen, AGiftFliesToItsSeatAndGoesAgain) {
    joinTable();
    sitDown();
    const QString own = "seat" + QString::number(mySeat());
    // The variable belongs to the player although it names the bot's seat, and it is at the
    // player's seat that the gift takes the place of the buyPlayerGift picture.
    setUserVariable(myId(), "item_id", "3|" + QString::number(botSeat()) + "|1");
    const QPoint start = *sim::Sight().locate("#gift_3");
    driver().advance(2000);
    const sim::Sight sight;
    EXPECT_NE(*sight.locate("#gift_3"), start);
    // The gift has grown to 1.5 times its base width of 0.065 of 640, from 41.6 to 62.4.
    EXPECT_NEAR(sight.find("#gift_3")->area.width(), 1.5 * 0.065 * 640, 0.1);
    EXPECT_THAT(artIn(own), Not(Contains("buyPlayerGift")));

    setUserVariable(myId(), "item_id", "0|0|2");
    EXPECT_FALSE(sees("#gift_3"));
    EXPECT_THAT(artIn(own), Contains("buyPlayerGift"));
}

TEST_F(TableScreen, AGiftIsDrawnAboveTheChipsAndBeneathTheHoleCards) {
    joinTable();
    sitDown();
    // The deal and the flop put hole cards, bets and board cards on the table, so that there is
    // something to compare the gift with.
    deal();
    push({"flp", "2c;3d;4h"});
    setUserVariable(bot(), "item_id", "3|" + QString::number(botSeat()) + "|1");
    driver().advance(2000);
    const sim::Sight sight;
    const QList<sim::Sight::Thing>& things = sight.things();
    // find() points into the list that things() refers to, so the difference of the two addresses
    // is the gift's index in drawing order.
    const qsizetype gift = sight.find("#gift_3") - things.data();
    const QRegularExpression beneath("^(board|bet\\d|pot\\d)$");
    const QRegularExpression above("^hand\\d$");
    for (qsizetype index = 0; index < things.size(); ++index) {
        // Names such as board or hand3 sit on containers, so each drawn thing is traced up through
        // its parents to learn which group it belongs to.
        for (const QQuickItem* item = things[index].item; item; item = item->parentItem()) {
            if (beneath.match(item->objectName()).hasMatch()) {
                EXPECT_LT(index, gift) << qPrintable(item->objectName());
            } else if (above.match(item->objectName()).hasMatch()) {
                EXPECT_GT(index, gift) << qPrintable(item->objectName());
            }
        }
    }
}

TEST_F(TableScreen, ANewLevelIsAnnouncedOnce) {
    joinTable();
    EXPECT_FALSE(sees("CHIPS:"));
    push({"rPU", "cash:1234"});
    drive("wait CHIPS: $1,234\nadvance 500");
    EXPECT_THAT(Root::Instance().barQueue, IsEmpty());

    // Both messages report level 8 and differ in the progress after it, so the second must not
    // queue another announcement.
    push({"rPU", "xp:0;8;0;5;10"});
    push({"rPU", "xp:0;8;0;6;10"});
    drive("wait YOU JUST REACHED 8!");
    EXPECT_EQ(Root::Instance().barQueue.size(), 1);
    // The back key leaves the announcement standing, since OKAY can still be tapped after it.
    // Closing it takes its entry out of the queue.
    drive("key back\ntap OKAY");
    EXPECT_THAT(Root::Instance().barQueue, IsEmpty());
}

TEST_F(TableScreen, RefusalsAndALostSitAndGoAreExplained) {
    giveGuestAccount();
    // The block is set on the account before joining, so that it already holds when the chat is
    // opened.
    sandbox().account(me.id)->chatBlocked = true;
    joinTable();
    drive("tap #chatButton\nwait YOU HAVE BEEN BANNED FROM CHAT\ntap OK\nadvance 1000");
    // The rSGO case must stay last, because after it the player is back in the lobby and no longer
    // at the table.
    const std::pair<QStringList, QString> cases[] = {
        {{"rBIW"}, "YOU MUST WAIT TILL THE CURRENT HAND HAS FINISHED"},
        {{"rGB"}, "YOU HAVE BEEN BANNED FROM SENDING GIFTS"},
        {{"rSGO", "5", "0"}, "YOU PLACED 5th BETTER LUCK NEXT TIME"},
    };
    for (const auto& [message, text] : cases) {
        push(message);
        drive("wait " + text + "\ntap OK\nadvance 1000");
    }
    EXPECT_TRUE(Root::isCurrent(StateId::LobbyState));
}

TEST_F(TableScreen, ARepeatedTurnProgressEndsTheUpdate) {
    joinTable();
    const QString cash = QString::number(bot()) + ":777";
    // The turnProgress of 0 repeats the value already held and stands ahead of cash, so the new
    // amount is taken in but not shown. The next frame names only blindBig and still brings $777
    // up.
    pushFrame({{"t", "roomVars"}, {"vars", QJsonArray{QJsonArray{"turnProgress", 0}, QJsonArray{"cash", cash}}}});
    EXPECT_FALSE(sees("$777"));
    setRoomVariable("blindBig", "10");
    EXPECT_TRUE(sees("$777"));
}

TEST_F(TableScreen, ASitAndGoOffersItsSeatsOnlyWhileItWaits) {
    joinTable("Rookie Cup", "SitNGo");
    drive("wait #sitButton");
    setRoomVariable("sitngoStatus", "1");
    EXPECT_FALSE(sees("#sitButton"));
    // Going back to 0 shows that the button follows the variable both ways and is not just removed
    // once.
    setRoomVariable("sitngoStatus", "0");
    EXPECT_TRUE(sees("#sitButton"));
}

TEST_F(TableScreen, ARoomWithTooManySeatsIsARefusedJoin) {
    signIn();
    sandbox().setFrameFilter([](QString frame) {
        // Only the joined frame claims ten seats. The trailing comma in the pattern makes it match
        // the whole number 9.
        return QStringList{frame.contains("\"joined\"") ? frame.replace("\"maxUsers\":9,", "\"maxUsers\":10,") : frame};
    });
    drive("tap Brixton\ntap Join Table\nwait THIS TABLE COULD NOT BE OPENED");
    EXPECT_TRUE(Root::isCurrent(StateId::LobbyState));
}

TEST_F(TableScreen, NonsenseNeverReachesTheScreen) {
    joinTable();
    sitDown();
    sandbox().ignore("aFT");
    const QString al = QString::number(bot());
    // Covers empty and non-numeric fields, a negative, the first number past a 32-bit int, doubles
    // so large that a little arithmetic makes them infinite, a real user id, bare separators, and
    // half-formed records with too few or odd parts.
    const QStringList junk = {"",
                              "x",
                              "-1",
                              "2147483648",
                              "1e308",
                              "-1e308",
                              al,
                              ";;:,|",
                              "all;ross",
                              "1e308:1e308",
                              al + ":9:Zz,",
                              "99;" + al + ":2147483647:1e308:1:0:-1,7,x,0:h:k;" + al + ":x:x:1"};
    const QStringList commands = {"start", "dealer", "pck", "rDB", "rACV", "rTS",  "rTSP",  "pots",  "flp",
                                  "trn",   "rvr",    "shw", "win", "rBI",  "rBIU", "rSGBI", "sitOK", "rSO",
                                  "rPS",   "rPST",   "cb",  "rLV", "rRB",  "rGP",  "rAC",   "rADM",  "rSGO"};
    // Looks for traces of arithmetic on bad values in any text on screen, then clears the popups
    // and shows the state again so that one message's leftovers do not colour the next check.
    const auto expectSense = [&](const QString& what) {
        driver().advance(48);
        EXPECT_THAT(driver().texts().filter(QRegularExpression("NaN|Infinity|\\$-")), IsEmpty()) << qPrintable(what);
        PopupManager::getInstance().clearAll();
        Root::showState();
    };
    for (const QString& value : junk) {
        for (const QString& command : commands) {
            // A bare command tests reading past the fields that came, and thirteen copies of the
            // value test bad content in each of them.
            push({command});
            push(QStringList{command} + QStringList(13, value));
            expectSense(command + u' ' + value);
        }
        for (const char* name : {"turnProgress", "turnAt", "time_limit_real", "pc", "cash", "uSx_8", "uSx_99"})
            setRoomVariable(name, value);
        setUserVariable(bot(), "item_id", value);
        expectSense(value);
    }
    EXPECT_TRUE(Root::isCurrent(StateId::RoomState));
}
