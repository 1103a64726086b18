/*
 * Follows the profile popup through its tabs, for the player's own account, for another player's,
 * and when opened from a seat at a table. Tests prepare sandbox accounts, open the popup by taps
 * or directly, and compare what it shows with the account. Edits leave by two routes: name and
 * picture are posted to a web page, while age, city and likes travel in the sCPD command when the
 * popup is closed by its cross. Several tests push late, broken or misdirected answers to show
 * that the popup takes only those about the player on display.
 */
#include "journeys/SocialJourney.h"
#include "sandbox/table/Table.h"
#include "services/BlockedList.h"
#include "services/ServerTidewire.h"
#include "social/profile/State_Profile.h"

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

namespace {

const QString DETAILS = "mobile/set_guest_details.php";

class Profile : public SocialJourney {
protected:
    // Skips the taps that lead to the popup, and advances far enough for it to open and for the
    // sandbox to answer. A signed-in session is needed first.
    void open(const QString& dbid) {
        PopupManager::open<State_Profile>(dbid);
        driver().advance(700);
    }
    /// Switches to a tab and gives its texts.
    QStringList tab(const QString& label) {
        drive("tap " + label + "\nadvance 500");
        return driver().texts();
    }
    // Reads one field by its object name, so a value can be tied to its field instead of being
    // found anywhere on the screen.
    QString detail(const QString& key) { return item(u'#' + key)->property("text").toString(); }
    // Gives a braced mix of literals and QStrings one type, which a matcher could not deduce from
    // the mix by itself.
    static QStringList texts(std::initializer_list<QString> texts) { return texts; }
};

} // namespace

TEST_F(Profile, TheOwnOneThroughAllFiveTabs) {
    giveGuestAccount();
    // The expiry is in seconds, while the sandbox clock counts milliseconds. A little time passes
    // before the popup reads it, so just under 40 days remain: 39 whole days, shown as 1 month of
    // 30 days and 9 days.
    myAccount().dayPassExpiry = sandbox().now() / 1000 + 40 * sandbox::secondsPerDay;
    myAccount().awards = {sandbox::Award::FirstWin};
    // The two counts differ so that a mix-up of hands would show: index 0 must end up at ace king
    // and index 13 at royal flush.
    myAccount().wins[0] = 41;
    myAccount().wins[13] = 7;
    signIn();

    drive("tap #profileButton\nadvance 700");
    EXPECT_THAT(driver().texts(),
                IsSupersetOf(texts({"Tess", "LEVEL: 1", "ID: " + me.id, "$10,000", "5\nBUDDIES", "1 month, 9 days"})));
    EXPECT_TRUE(sees("#profileVIP"));
    EXPECT_FALSE(sees("#blockButton") || sees("ADD FRIEND"));

    tab("ACHIEVEMENTS");
    EXPECT_TRUE(pictures().value(0).endsWith("images/awards/client/1.png"));
    EXPECT_FALSE(item("First Hand")->parentItem()->property("earned").toBool());
    EXPECT_TRUE(item("First Win")->parentItem()->property("earned").toBool());
    drive("tap First Hand\nwait Play your first hand\ntap First Win\nwait Win your first pot");
    // A list that arrives while a description is open must leave neither that description nor its
    // own new entry on screen.
    push({"rAL", "1", "10;Another;;0;1;1"});
    EXPECT_FALSE(sees("Play your first hand") || sees("Another"));

    EXPECT_THAT(tab("BUDDIES"), Contains("Marco"));
    EXPECT_THAT(tab("EXPERIENCE"), IsSupersetOf(texts({"CURRENT EXP: 0", "EXP LEVEL: 1"})));
    EXPECT_EQ(item("#experience_ace_king")->property("wins"), 41);
    EXPECT_EQ(item("#experience_royal_flush")->property("wins"), 7);
    EXPECT_THAT(tab("INFO"), IsSupersetOf(texts({"<EDIT>", "10,000", "None yet", "1/12"})));

    drive("tap OVERVIEW\ntap #profileVelmarChip\nadvance 700");
    EXPECT_TRUE(topPopup()->inherits("Popup_BuyChips"));
}

TEST_F(Profile, AnotherPlayersIsReadOnlyAndIgnoresWhatIsNotAboutThem) {
    signIn();
    sandbox::Account& marco = *sandbox().account(MARCO);
    // The name has to appear character for character, with its markup neither interpreted nor
    // removed. The odd case of the status is evened out to "Private" in the INFO tab.
    marco.name = "<b>M</b><img src='x'>";
    marco.status = "pRiVaTe";
    marco.city = "Oslo";
    marco.age = 0;
    // Noon keeps the date at 5 March even if the time is read some hours off.
    marco.created = QDateTime({2024, 3, 5}, {12, 0}).toSecsSinceEpoch();
    open(MARCO);
    // Broken JSON, an array in place of an object, and an empty body must all leave the shown
    // profile as it was. The message after them is well formed but about someone else, so it is
    // dropped too.
    for (const QString& json : texts({"{broken", "[1]", ""}))
        push({"rPOD", "1", MARCO, json});
    push({"rPOD", "1", me.id, R"({"name":"Else"})"});
    EXPECT_THAT(driver().texts(), IsSupersetOf(texts({marco.name, "UN-FRIEND", "BLOCK USER"})));
    EXPECT_FALSE(sees("#profileEdit"));
    drive("tap #flagButton\ntap #profileVelmarChip\nadvance 700");
    EXPECT_FALSE(sees("CHANGE COUNTRY"));

    EXPECT_THAT(tab("ACHIEVEMENTS"), Contains("Flush"));
    EXPECT_THAT(tab("BUDDIES"), Contains("Ingrid"));
    tab("EXPERIENCE");
    push({"rXPS", "1", "3.9,x", "1,2,3,44"});
    push({"rPD", "1", "M;;;;;;;;;;;;;;" + MARCO});
    // 44 was sent once, as the last number of a short list, yet it stands in six places.
    EXPECT_EQ(driver().texts().count("EXP: 44"), 6);
    EXPECT_THAT(driver().texts(), IsSupersetOf(texts({"WON: 3", "LEVEL UP AT: 0"})));

    // The experience figures are numbers beyond any int, and the level is shown as it was sent.
    const std::tuple<const char*, const char*, QString, QString> figures[] = {
        {"1e12", "", "CURRENT EXP: 1 T", "EXP LEVEL: "},
        {"12345.6", "7.5", "CURRENT EXP: 12.346 K", "EXP LEVEL: 7.5"},
    };
    for (const auto& [experience, level, total, shownLevel] : figures) {
        // Experience is the fourth field, the level the fifth and the player's id the last.
        // 12345.6 becomes 12.3456 thousand and is rounded to 12.346 K; an empty level leaves
        // nothing after its label.
        push({"rPD", "1", QString("M;;;%1;%2;;;;;;;;;;%3").arg(experience, level, MARCO)});
        EXPECT_THAT(driver().texts(), IsSupersetOf({total, shownLevel})) << experience;
    }

    EXPECT_THAT(tab("INFO"), Contains("Tue Mar 5 2024"));
    // Typing into another player's city has no effect: it still reads OSLO, and closing by the
    // cross sends no sCPD.
    drive("tap #city\ntype x");
    EXPECT_EQ(texts({detail("age"), detail("gender"), detail("status"), detail("city")}),
              texts({"0", "N/A", "Private", "OSLO"}));
    push({"rPID", "1", MARCO, R"({"xp": 1e21})"});
    EXPECT_THAT(driver().texts(), Contains("1 Q"));
    drive("tap #cross");
    EXPECT_THAT(sent("sCPD"), IsEmpty());
}

TEST_F(Profile, EditsAreStillThereAfterARestart) {
    signIn();
    drive("tap #profileButton\ntap #editAvatar\ntap #avatar4\ntap OKAY\nadvance 100");
    EXPECT_EQ(topPopup(), nullptr);
    EXPECT_THAT(pictures(), Contains(posted(DETAILS).last()["picture_url"])) << "the lobby's header follows";
    EXPECT_TRUE(posted(DETAILS).last()["picture_url_large"].contains("200/avatar_4.png?session="));

    // The space in "a b" is refused, while the underscore and digit of "Vera_2" are accepted.
    drive("tap #profileButton\ntap #editName\ntap Enter first name...\ntype a b\nkey enter\nwait CAN ONLY USE");
    drive("tap Enter first name...\ntype Vera_2\ntap OKAY\nadvance 100");
    EXPECT_EQ(topPopup(), nullptr);

    // CHANGE is offered after picking #flag3 and goes away again on picking #flag1.
    drive("tap #profileButton\ntap #flagButton\ntap #flag3\nwait CHANGE\ntap #flag1");
    EXPECT_THAT(driver().texts(), Not(Contains("CHANGE")));
    // "25x" has to leave as the number 25. The coarse word in the likes is altered on the way, but
    // the field must not end up empty.
    drive("tap #flag3\ntap CHANGE\ntap INFO\ntap #age\ntype 25x\ntap #city\ntype Bath\ntap #likes\ntype damn\ntap "
          "#cross");
    EXPECT_EQ(sent("sCPD").value(0)["AgeValue"], 25);
    EXPECT_FALSE(myAccount().likes.contains("damn") || myAccount().likes.isEmpty());

    // Signing in again makes the client load everything afresh, so what is shown now comes from
    // what was saved and not from memory.
    signIn();
    drive("tap #profileButton\nwait Vera_2\nadvance 700");
    EXPECT_THAT(pictures().filter("avatar_4.png") + pictures().filter("flags/3.png"), SizeIs(2));
    tab("INFO");
    EXPECT_EQ(texts({detail("age"), detail("city")}), texts({"25", "BATH"}));
}

TEST_F(Profile, DetailsAreSavedOnlyByTheCrossAndOnlyOnceTheyWereShown) {
    signIn();
    open(me.id);
    // Three ways that must not save: the cross on another tab, the back key on INFO, and the cross
    // on INFO before the details have arrived. The single check at the end covers them all, as
    // nothing is forgotten in between.
    drive("tap INFO\ntap #city\ntype Bath\ntap OVERVIEW\ntap #cross\nadvance 700");
    open(me.id);
    tab("INFO");
    back();
    EXPECT_EQ(topPopup(), nullptr);
    // Without an answer to gPID the fields hold no real details, so sending them back could
    // overwrite the stored ones with blanks.
    sandbox().ignore("gPID");
    open(me.id);
    drive("tap INFO\ntap #cross");
    EXPECT_THAT(sent("sCPD"), IsEmpty());
}

TEST_F(Profile, AnEditThatTheWebServerRefusesKeepsItsScreen) {
    signIn();
    open(me.id);
    // The body looks like success, but the status 500 decides, so the picture screen stays open.
    // With status 200 any body will do for a picture.
    sandbox().overrideWeb(DETAILS, 500, "1");
    drive("tap #editAvatar\ntap #avatar2\ntap OKAY\nadvance 700\nwait SELECT AN AVATAR");
    sandbox().overrideWeb(DETAILS, 200, "any text");
    drive("tap OKAY\nadvance 100");
    EXPECT_EQ(topPopup(), nullptr);

    open(me.id);
    // A name is judged more strictly: the same 200 with "any text" is a refusal here. Only the "1"
    // set next is taken, with the white space around it ignored.
    drive("tap #editName\ntap Enter first name...\ntype Vera\ntap OKAY\nadvance 700\nwait CHANGE YOUR FIRST NAME");
    sandbox().overrideWeb(DETAILS, 200, " 1\n");
    drive("tap OKAY\nadvance 100");
    EXPECT_EQ(topPopup(), nullptr);
}

TEST_F(Profile, ASocialNetworkPlayerKeepsTheirNameAndMayUseTheirOwnPicture) {
    launch();
    drive("tap For full features");
    waitForLobby();
    drive("tap #profileButton\nadvance 700");
    EXPECT_FALSE(sees("#editName"));
    // #avatar0 is the player's own picture from the social network, posted as two addresses that
    // differ in the size asked for.
    drive("tap #editAvatar\ntap #avatar0\ntap OKAY\nadvance 100");
    EXPECT_TRUE(posted(DETAILS).last()["picture_url"].endsWith("/picture?type=normal"));
    EXPECT_TRUE(posted(DETAILS).last()["picture_url_large"].endsWith("/picture?type=large"));
}

TEST_F(Profile, BefriendsUnfriendsAndBlocks) {
    signIn();
    const QString stranger = sandbox().botIds()[3];
    open(stranger);
    // The second tap falls on PENDING and must not send another request. The sfid of -1 belongs to
    // a profile that was not opened from a seat.
    drive("wait ADD FRIEND\ntap #profileBuddies\nwait PENDING\ntap #profileBuddies");
    EXPECT_EQ(sent("sAB"), (Requests{{{"id", stranger}, {"sfid", -1}, {"sending_name", "Tess"}}}));
    drive("wait Sofia has accepted your buddy request\ntap OK\nadvance 700");

    open(stranger);
    drive("wait UN-FRIEND\ntap #profileBuddies\nwait ADD FRIEND\ntap #blockButton\nwait UN-BLOCK USER\nwait BLOCKED");
    EXPECT_TRUE(BlockedList::Instance().isBlocked(stranger));
    drive("tap #blockButton\nwait ADD FRIEND");
    EXPECT_FALSE(BlockedList::Instance().isBlocked(stranger));
}

TEST_F(Profile, PagesThroughBuddiesAndOpensOrRemovesOne) {
    signIn();
    // Pages hold 50 buddies, so index 50 is the first on page two, and the request for that page
    // asks from 50 to 100.
    const QString firstOfPageTwo = sandbox().account(sandbox().account(MARCO)->buddies[50])->name;
    drive("tap #profileButton\ntap BUDDIES\ntap Marco\nwait REMOVE\ntap VIEW PROFILE\nwait ID: " + MARCO);
    // This is Marco's list, not the player's, so a buddy in it can be viewed but not removed. The
    // grey left arrow marks the first page, and the grey right one the last.
    drive("tap BUDDIES\ntap Ingrid\nwait VIEW PROFILE\nwait #buddyLeftArrowGrey");
    EXPECT_FALSE(sees("REMOVE"));
    drive("tap #buddyRightArrow\nwait #buddyRightArrowGrey\nwait " + firstOfPageTwo);
    EXPECT_EQ(sent("gFSL").last(), (QVariantMap{{"dbid", MARCO}, {"startVal", 50}, {"endVal", 100}}));
    // Turning the page also drops the selection made on the page before.
    EXPECT_FALSE(sees("VIEW PROFILE") || driver().texts().contains("Ingrid"));

    back();
    EXPECT_TRUE(sees("ID: " + MARCO));
    back();
    EXPECT_EQ(topPopup(), nullptr);

    // Marco's second page must not carry over.
    const LogCapture log;
    drive("tap #profileButton\ntap BUDDIES\ntap Marco\ntap REMOVE\nadvance 100");
    EXPECT_FALSE(sees("Marco") || sees("REMOVE") || myAccount().buddies.contains(MARCO));
    EXPECT_TRUE(log.text().contains("buddyRemovedOK - SUCCESS"));
    // Ids and names pair up by position: 900002 goes with NULL, the empty id with Nobody, and
    // 900003 with Kept. A pair lacking a real name or an id is left out, and 900004 has no name at
    // all.
    push({"rFSLR", "1", "900002||900003|900004", "NULL|Nobody|Kept"});
    EXPECT_TRUE(sees("Kept"));
    EXPECT_FALSE(sees("NULL") || sees("Nobody"));
}

TEST_F(Profile, StaysUsableWithoutListsOrPictures) {
    signIn();
    // The web server answers with status 200 and bytes that are no picture, so the failure shows
    // only on decoding.
    sandbox().overrideWeb("images/*", 200, "no picture");
    sandbox().ignore("gAL");
    sandbox().ignore("gPOD");
    open(MARCO);
    EXPECT_FALSE(sees("#blockButton"));
    // Text in place of an amount counts as 0. The level that needs 0 experience and the expiry far
    // beyond any integer type must not upset the popup either.
    push({"rPOD", "1", MARCO, R"({"cash":"x","current_level_xp":5,"level_xp_required":0,"elite_expire":1e300})"});
    EXPECT_TRUE(sees("$0"));
    // These are the tab's texts before any list has come; an empty list must add nothing to them.
    const QStringList frame = tab("ACHIEVEMENTS");
    push({"rAL", "1", ""});
    EXPECT_EQ(driver().texts(), frame);
    EXPECT_FALSE(sees("#silverBorder"));
    back();

    open(me.id);
    drive("tap #flagButton\nwait #flag1");
    // An empty flag list clears the flags already shown, and leaving the picker then sends no sFI.
    push({"rFI", "1", "", ""});
    EXPECT_FALSE(sees("#flag0") || sees("#flag1"));
    drive("tap #cross\nwait COUNTRY");
    EXPECT_THAT(sent("sFI"), IsEmpty());
}

TEST_F(Profile, OpensFromASeatWhichThenNamesTheUserAndAnnouncesANewPicture) {
    signIn();
    // Dealing is held so that no new hand changes the table while its seats are being tapped.
    sandbox().table(sandbox().roomOf(MARCO))->holdDealing(true);
    watchMarco();
    // Seats are found by the player id that their picture carries, which a script's tap by text or
    // object name cannot do. The sight is kept in a local because the iterator points into its
    // things.
    const auto tapSeatOf = [this](const QString& dbid) {
        const auto sight = sim::Sight();
        const auto picture = std::ranges::find(sight.things(), QVariant(dbid), [](const sim::Sight::Thing& thing) {
            return thing.item->property("userId");
        });
        ASSERT_NE(picture, sight.things().end());
        driver().press(picture->area.center().toPoint());
        driver().release(picture->area.center().toPoint());
    };
    const UserList users = ServerTidewire::Instance().getUserList();
    // In a User, name holds the account id and id is the number that sAB carries as sfid. The list
    // is held in a local so that the iterator stays valid until the entry is copied.
    const User stranger = *std::ranges::find_if(
        users, [this](const User& user) { return user.name != me.id && !myAccount().buddies.contains(user.name); });
    tapSeatOf(stranger.name);
    drive("wait ADD FRIEND\ntap #profileBuddies");
    EXPECT_EQ(sent("sAB").value(0)["sfid"], stranger.id);
    // This message takes the open profile away without any tap.
    push({"rTGRB", "1"});
    EXPECT_EQ(topPopup(), nullptr);

    drive("tap OK\ntap #sitButton\ntap CUSTOM BUY IN:\nadvance 2000");
    tapSeatOf(me.id);
    back();
    EXPECT_EQ(topPopup(), nullptr);
    tapSeatOf(me.id);
    drive("tap #editAvatar\ntap #avatar4\ntap OKAY\nadvance 100");
    const QString url = posted(DETAILS).last()["picture_url"];
    // At a table the new picture is also announced with aC, once and with the very address that
    // was posted. Exactly one picture on screen then shows it.
    EXPECT_EQ(sent("aC"), (Requests{{{"avatarURL", url}}}));
    EXPECT_THAT(pictures().filter("avatar_4.png?session"), SizeIs(1));
}
