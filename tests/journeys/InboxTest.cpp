/*
 * Takes the inbox through reading, deleting, answering buddy requests, scrolling and odd server
 * records. Tests seed or clear the sandbox account's inbox before opening it, or push a raw rML
 * list at the open inbox, then compare the screen with the commands and page requests that the
 * client sent. The message count is compared as the text on the screen, not as a number.
 */
#include "journeys/SocialJourney.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Message = sandbox::Message;

namespace {

class Inbox : public SocialJourney {
protected:
    QString count() { return item("#messageTextField")->property("text").toString(); }
};

} // namespace

TEST_F(Inbox, ReadsAndDeletesMessages) {
    signIn();
    const int adminId = myAccount().inbox.last().id;
    drive(
        "tap #lobbyEmail\nwait PROMOTIONS (1)\nwait A gift from the house\ntap ADMIN (1)\nwait Your seat is waiting.");
    EXPECT_EQ(count(), "3");
    EXPECT_FALSE(sees("Pick a table") || sees("...."));

    drive("tap READ\nwait VELMAR ADMIN\nwait MESSAGE SUBJECT - WELCOME TO VELMAR POKER\nwait Pick a table");
    back();
    drive("wait A gift from the house\ntap ADMIN (1)\ntap READ\nadvance 500\ntap DELETE\nadvance 500");
    EXPECT_EQ(sent("sMA"), (Requests{{{"id", adminId}}}));
    EXPECT_EQ(count(), "2");

    drive("tap DELETE ALL\nadvance 100");
    EXPECT_EQ(sent("sMDA"), (Requests{{{"type", "255"}}}));
    // The missing numbers matter: the promotion is gone along with the admin messages, while the
    // friend request keeps its (1).
    EXPECT_THAT(driver().texts(), IsSupersetOf(QStringList{"PROMOTIONS", "FRIEND REQUESTS (1)", "ADMIN"}));
    back();
    EXPECT_EQ(topPopup(), nullptr);
}

TEST_F(Inbox, OnlyItsListIsAskedForWithAnEmptyObject) {
    signIn();
    drive("tap #lobbyEmail\nwait PROMOTIONS (1)");
    QJsonObject params;
    for (const QJsonObject& frame : driver().takeSent())
        params.insert(frame["cmd"].toString(), frame["params"]);
    EXPECT_TRUE(params.value("gMLM").isObject());
    // This needs an explicit null: for a command that was not sent, or had no params, the value
    // would be undefined and isNull() false.
    EXPECT_TRUE(params.value("gMCM").isNull());
}

TEST_F(Inbox, AnswersBuddyRequests) {
    signIn();
    const QStringList bots = sandbox().botIds();
    // Each answer takes its request off the list, so after an empty start the next one is FRIEND
    // REQUESTS (1) again.
    myAccount().inbox.clear();
    const auto answer = [&](const QString& sender, const QString& button) {
        const int id = myAccount().post(Message::BuddyRequest, {}, {}, sender);
        drive("tap #lobbyEmail\ntap FRIEND REQUESTS (1)\nwait " + sandbox().account(sender)->name + " sent you a");
        drive("tap " + button + "\nadvance 100");
        EXPECT_FALSE(sees("Buddy Request"));
        drive("tap #cross");
        return id;
    };
    answer(bots[1], "ACCEPT");
    const int declined = answer(bots[2], "DECLINE");
    const int blocked = answer(bots[3], "BLOCK");
    EXPECT_TRUE(myAccount().buddies.contains(bots[1]));
    EXPECT_EQ(sent("sMD"), (Requests{{{"id", declined}}, {{"id", blocked}, {"blocked", true}}}));
}

TEST_F(Inbox, ALongListFetchesOnlyTheRowsInView) {
    signIn();
    myAccount().inbox.clear();
    for (int i = 0; i < 100; ++i)
        myAccount().post(Message::Promotion, QString("Offer %1").arg(i), QString("Text %1 ").arg(i).repeated(30));
    drive("tap #lobbyEmail\nwait PROMOTIONS (99+)\nwait ....\ndrag 0.3,0.8 0.3,0.3\nadvance 3000");
    const QStringList titles = driver().texts().filter("Offer ");
    ASSERT_GE(titles.size(), 2);
    EXPECT_FALSE(titles.contains("Offer 0"));
    // Title and text must carry the same number, such as 42 in "Offer 42" and "Text 42", so a row
    // cannot show the text of another message.
    for (const QString& title : titles)
        EXPECT_EQ(item(title)->parentItem()->parentItem()->property("content").toString().section(u' ', 1, 1),
                  title.section(u' ', 1));
    EXPECT_LT(posted("message-detail.php").size(), 30);
}

TEST_F(Inbox, CountsEveryPieceButListsOnlyWholeRecordsWithATextToShow) {
    signIn();
    drive("tap #lobbyEmail\nwait READ");
    // Split at the colons this gives five pieces, the empty one between 90 and 91 included, hence
    // the count of 5. Record 92 stops after three fields and is not listed, which leaves 93 as the
    // one friend request.
    push({"rML", "1", "90;255;Gone;;0;;::91;0;Chips;;5;;:92;3;Short:93;3;;;0;7;<i>Al"});
    EXPECT_EQ(count(), "5");
    EXPECT_FALSE(sees("Gone") || sees("READ"));
    drive("tap FRIEND REQUESTS (1)\nwait <i>Al sent you a buddy request.");
    // An empty list must count as 0, although splitting an empty string gives one piece.
    push({"rML", "1", ""});
    EXPECT_EQ(count(), "0");
    EXPECT_FALSE(sees("Buddy Request"));
}

TEST_F(Inbox, AMessageLoadsNothingAndOpensOnlyWebAddresses) {
    signIn();
    myAccount().inbox.first().text =
        "www.example.com/a?b=1&c=2\r\n<a href='file:///etc/passwd'>open this file now</a>\n"
        "<img src='" +
        sandbox().baseUrl() + "spy.png'>";
    drive("tap #lobbyEmail\ntap READ\nadvance 700");
    const QQuickItem* body = item("#messageBody");
    const auto pressedLinks = [body] { return body->property("text").toString().count("#004499"); };
    // The body has three lines, so 0.5 and 1.5 thirds of its height fall on the web address and on
    // the file link.
    for (const double line : {0.5, 1.5}) {
        const QPoint point = body->mapToScene({20, line * body->height() / 3 - 2}).toPoint();
        driver().press(point);
        EXPECT_EQ(pressedLinks(), line < 1 ? 1 : 0) << "only the link under the finger changes colour";
        driver().release(point);
        EXPECT_EQ(pressedLinks(), 0);
    }
    EXPECT_THAT(simulator().device().browsed, ElementsAre(QUrl("https://www.example.com/a?b=1&c=2")));
    EXPECT_THAT(posted("spy.png"), IsEmpty());
}
