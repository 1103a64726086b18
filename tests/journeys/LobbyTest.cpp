/*
 * Plays the lobby as a player would: text scripts tap, type and wait, while the sandbox stands in
 * for the game and web servers. Checks then read three sides of the result: what is on screen,
 * which commands or web forms went out, and what the client's singletons hold. The fixture signs
 * in before a test body runs, so a test starts from a loaded lobby and changes server behaviour
 * only from there. Time moves only when the driver is advanced or a script waits, which makes
 * polling, closing popups and idle drawing testable.
 */
#include "core/Money.h"
#include "services/BlockedList.h"
#include "services/RunState.h"
#include "services/SoundManager.h"
#include "services/session/SessionManager.h"
#include "sim/drive/Sight.h"
#include "support/Journey.h"
#include "ui/Root.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const QString REPORT = "report-problem.php";
// Both scripts end in a newline because tests append further steps directly; without it the next
// step would run into the last one.
const QString OPEN_HELP = "tap #lobbySettingsButton\ntap SUPPORT\n";
// The description holds a plus, a space and an ampersand, which form encoding treats specially, so
// a report arriving as "a+b & c" proves that it was escaped.
const QString FILL_FORM = "tap Enter email\ntype tess@example.com\ntap Enter description here\ntype a+b & c\n";

struct Lobby : Journey {
    void SetUp() override { signIn(); }

    // The clock moves on by 50 after the message, so that the client has handled it before the
    // caller checks the screen.
    void push(const QStringList& message) {
        sandbox().push(message);
        driver().advance(50);
    }
};

} // namespace

TEST_F(Lobby, AsksForWhatItShowsAndThenKeepsStill) {
    const QStringList own{"cMB", "gPV", "gMCM", "gPD", "gSPC", "gHR", "gBU"};
    QStringList commands = sentCommands();
    // Other parts of the client send commands too, so they are filtered out first. The comparison
    // that follows covers order and repeats: a lobby command sent twice would fail it.
    commands.removeIf([&](const QString& command) { return !own.contains(command); });
    EXPECT_EQ(commands, own);
    drive("wait Tess\nwait $10,000\nwait 500");

    push({"rPU", "-1", "cash:1234567"});
    push({"rSPC", "-1", "1200"});
    push({"rBU", "-1", "7:9"});
    EXPECT_TRUE(sees("$1,234,567") && sees("1200"));
    EXPECT_TRUE(BlockedList::Instance().isBlocked("9"));

    driver().advance(1000);
    // The first stretch is thrown away, so that a repaint left over from the pushed messages is
    // not counted. After it, an idle lobby must draw nothing at all.
    std::ignore = driver().framesDrawnDuring(100);
    EXPECT_EQ(driver().framesDrawnDuring(3000), 0);
}

TEST_F(Lobby, ThePlayersOnlineAreANumberOfAtLeast500) {
    // 120 is raised to the floor of 500, and so is text that is no number. 1234.7 keeps its
    // fraction, 99999999999 does not fit a 32-bit int, and 1e21 is shown in exponent form.
    const std::pair<const char*, const char*> cases[] = {
        {"120", "500"}, {"1234.7", "1234.7"}, {"99999999999", "99999999999"}, {"many", "500"}, {"1e21", "1e+21"}};
    for (const auto& [count, shown] : cases) {
        push({"rSPC", "-1", count});
        EXPECT_EQ(sim::Sight().find("#onlineCount")->text, shown) << count;
    }
}

TEST_F(Lobby, TheUnreadCountIsCappedAndNeverAskedForTwice) {
    for (const auto& [count, shown] : {std::pair{"100", "99+"}, {"99", "99"}, {"0", "0"}}) {
        push({"rMC", "-1", count});
        EXPECT_EQ(sim::Sight().find("#unreadCount")->text, shown);
    }
    // With the request left unanswered, a long wait still yields a single gMCM: no second one goes
    // out while the first is pending. The pushed answer frees it, and the next 60'000 brings the
    // total to two.
    sandbox().ignore("gMCM");
    forgetSent();
    driver().advance(125'000);
    EXPECT_THAT(sent("gMCM"), SizeIs(1));
    push({"rMC", "-1", "1"});
    driver().advance(60'000);
    EXPECT_THAT(sent("gMCM"), SizeIs(2));
}

TEST_F(Lobby, SettingsAndTheBackKey) {
    drive("tap #lobbySettingsButton\ntap SOUND\ntap CHAT BUBBLES\ntap PRIVACY POLICY\ntap #lobbyLogo");
    EXPECT_FALSE(SoundManager::Instance().soundEnabled || RunState::Instance().CHAT_BUBBLES_ENABLED);
    EXPECT_THAT(simulator().device().browsed, ElementsAre(QUrl(simulator().settings.PRIVACY_POLICY_URL)));
    EXPECT_FALSE(sees("SOUND")) << "a touch outside closes it";

    drive("tap #lobbySettingsButton");
    // Both switches were turned off above, so no "on" mark may remain; turning SOUND on brings one
    // back.
    EXPECT_FALSE(sees("#settingsOn"));
    drive("tap SOUND\nwait #settingsOn\nkey back");
    EXPECT_TRUE(SoundManager::Instance().soundEnabled);
    EXPECT_FALSE(sees("SOUND") || sees("exit the app"));

    // The second back key leaves the question standing, since NO can still be tapped after it.
    // Only OKAY exits.
    drive("key back\nwait exit the app\nkey back\ntap NO\nwait PLAY NOW");
    EXPECT_FALSE(simulator().device().exited);
    drive("key back\ntap OKAY");
    EXPECT_TRUE(simulator().device().exited);
}

TEST_F(Lobby, TheBackKeyClosesWhatIsOpenBeforeItAsksToExit) {
    for (const QString opener : {"#ownAvatar", "CHIPS", "#lobbyEmail"}) {
        drive("tap " + opener + "\nadvance 1000");
        EXPECT_FALSE(sees("PLAY NOW"));
        drive("key back\nwait PLAY NOW");
    }
    // The first back key is used up by closing the leaderboard, so it takes another to raise the
    // exit question.
    drive("tap #lobbyLeaderboard\nwait World\nkey back\nadvance 700");
    EXPECT_FALSE(sees("World"));
    drive("key back\nwait exit the app");
}

TEST_F(Lobby, AGuestMovesToTheSocialNetwork) {
    drive("tap #facebook\ntap OKAY");
    EXPECT_TRUE(Root::isCurrent(StateId::State_Connect));
    waitForLobby();
    EXPECT_TRUE(SessionManager::Instance().isFacebookUser);
    EXPECT_FALSE(sees("#facebook"));
    // The guest's account moved with the player, so its file goes, and is not kept aside.
    EXPECT_EQ(SessionManager::Instance().userId(), me.id);
    const QStringList files = FileStore(simulator().storageDir()).list().keys();
    EXPECT_TRUE(std::ranges::none_of(files, [](const QString& name) { return name.startsWith("user."); }))
        << files.join(", ").toStdString();
}

TEST_F(Lobby, ASupportReportIsCheckedThenSent) {
    RunState::Instance()._lastGameId = "4711";
    // With both fields empty the missing description is reported first. Once there is a
    // description, the email is what stops the report, and neither attempt reaches the web server.
    drive(OPEN_HELP + "tap SEND\nwait NO DESCRIPTION ENTERED\ntap Support");
    EXPECT_FALSE(sees("SEND"));
    drive("tap Chips\ntap Support\ntap Enter description here\ntype x\ntap SEND\nwait NO EMAIL OR INCORRECT FORMAT");
    EXPECT_THAT(posted(REPORT), IsEmpty());

    drive("tap Hand Ranks\nwait #handrankHighCard\ntap Support\n" + FILL_FORM +
          "tap General\ntap Cheating\ntap SEND\nwait MESSAGE SENT SUCCESSFULLY");
    const QMap<QString, QString> report{{"type", "3"},
                                        {"game_id", "4711"},
                                        {"user_dbid", me.id},
                                        {"user_email", "tess@example.com"},
                                        {"description", "a+b & c"},
                                        {"offendingID", ""}};
    EXPECT_THAT(posted(REPORT), ElementsAre(report));
}

TEST_F(Lobby, AReportThatIsNotTakenIsNotConfirmed) {
    // The status is 200 but the body says no, so the status alone must not count as success. SEND
    // is tapped twice and posts once, and the typed text is still in the form afterwards.
    sandbox().overrideWeb(REPORT, 200, "success=0");
    drive(OPEN_HELP + FILL_FORM + "tap SEND\ntap SEND\nadvance 500\nwait a+b & c\ntap CANCEL");
    EXPECT_THAT(posted(REPORT), SizeIs(1));
    EXPECT_TRUE(sees("PRIVACY POLICY"));
}

TEST_F(Lobby, NewChipNamesAreShownOnce) {
    Money::Instance().Long_Cash_Exts = {"Coins", "Grand", "Mega"};
    Money::Instance().Short_Cash_Exts = {"C", "G"};
    RunState::Instance().CHIP_MENU = true;
    Root::switchState(StateId::LobbyState);
    // Three names give two lines, each name being worth 1000 of the one before it. The second
    // switch to the lobby must leave PLAY NOW in view.
    drive("wait Lowest!\nwait Highest!\nwait 1 Grand = 1000 Coins\nwait 1 Mega = 1000 Grand");
    Root::switchState(StateId::LobbyState);
    driver().advance(1000);
    EXPECT_TRUE(sees("PLAY NOW"));
}
