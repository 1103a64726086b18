/*
 * Makes sign-in fail at each stage, from the version check over the web session and the social
 * network to the game server, and checks that the player ends on a screen that says so. Most tests
 * set up a trouble in the sandbox or the simulator, launch the client and run a short script. Many
 * scripts are the tail of a "wait" line: their first words are the text to wait for, and further
 * steps follow after line breaks. A trouble has to be set before launch(), since a device with a
 * guest file signs in without a touch.
 */
#include "support/FullDisk.h"
#include "support/Journey.h"

using testing::SizeIs;
using Login = sim::StandInSocialNetwork::Login;

namespace {

const QString SESSION = "mobile/start_session.php";
const QString GATE = "mobile/check_logins.php";
const QString GENERAL_ERROR = "Couldn't connect to server.";
// Starts with a line break because it is appended to the text of a "wait" line, which it ends
// before adding its own steps.
const QString TO_TITLE = "\ntap OKAY\nwait LOGIN TO VELMAR POKER";

// The parts are joined without escaping, so neither may contain a quote or a backslash.
// refusal("X") gives {"success":false,"code":"X","message":"No"}.
QByteArray refusal(const QByteArray& code, const QByteArray& message = "No") {
    return R"({"success":false,"code":")" + code + R"(","message":")" + message + "\"}";
}

using SignInFailure = Journey;

} // namespace

TEST_F(SignInFailure, EachRefusalHasItsScreen) {
    // The first two share one code and differ only in the message, so it is the message that picks
    // the screen. The last one reports success but names no account, which must count as a
    // failure.
    const std::pair<QByteArray, QString> cases[] = {
        {refusal("SESSION_ERROR_SERVER_DOWN", "Can't login as iOS right now"), "NOT CURRENTLY AVAILABLE TO PLAY"},
        {refusal("SESSION_ERROR_SERVER_DOWN", "Can't login as Android right now"), "DOWN FOR MAINTENANCE" + TO_TITLE},
        {refusal("SESSION_ERROR_INVALID_LOGIN"), "#connectingfailed" + TO_TITLE},
        {refusal("APPLICATION_TURNED_OFF"), "PLEASE EXIT AND GO TO SETTINGS" + TO_TITLE},
        {refusal("FACEBOOK_SESSION_ERROR", "Ask later"), "login details:\ntap Reconnect\nwait GUEST LOGIN"},
        {refusal("LOGIN_FAILED"), "INVALID DETAILS\ntap OKAY\nwait GUEST LOGIN"},
        {refusal("SOMETHING_NEW"), GENERAL_ERROR},
        {"<html>", GENERAL_ERROR},
        {R"({"success":true})", GENERAL_ERROR},
    };
    giveGuestAccount();
    const FileStore files(simulator().storageDir());
    const auto guestFile = files.read("user.txt");
    for (const auto& [reply, script] : cases) {
        sandbox().overrideWeb(SESSION, 200, reply);
        launch();
        drive("wait " + script);
        // No refusal may touch the guest file, not even LOGIN_FAILED: the bytes are compared after
        // every round.
        EXPECT_EQ(files.read("user.txt"), guestFile);
    }
}

TEST_F(SignInFailure, TheGateKnowsNoCredentials) {
    // LOGIN_FAILED leads to INVALID DETAILS when the session start returns it; from this endpoint
    // it is just a general error.
    const std::pair<QByteArray, QString> cases[] = {
        {refusal("LOGIN_FAILED"), GENERAL_ERROR},
        {refusal("SESSION_ERROR_SERVER_DOWN"), "SERVER DOWN"},
        {"<html>", "Login again when your connection is restored" + TO_TITLE},
    };
    for (const auto& [reply, script] : cases) {
        sandbox().overrideWeb(GATE, 200, reply);
        launch();
        drive("tap GUEST LOGIN\nwait " + script);
    }
}

TEST_F(SignInFailure, TheSocialNetworkSaysNo) {
    // Each login takes the next outcome from this list, so the first tap is cancelled and the
    // second fails.
    simulator().socialNetwork.nextLogins = {Login::Cancelled, Login::Failed};
    launch();
    drive("tap For full features\nwait LOGIN FAILED, PLEASE TRY AGAIN" + TO_TITLE);
    drive("tap LOGIN TO\ntap For full features\nwait The social network is not answering\ntap Reconnect");

    // The text is not valid JSON, and its message contains a colon itself. The report must still
    // carry code 190 and the whole of "Token: expired".
    simulator().socialNetwork.graphError = "{errorCode:190, errorMessage:Token: expired}";
    drive("tap For full features\ntap Send Report\nwait GUEST LOGIN");
    EXPECT_TRUE(posted("report-problem.php").value(0)["description"].startsWith("190:Token: expired<br/>\n"));
}

// The social network keeps its session on the device, so it grants none that it cannot keep there.
TEST_F(SignInFailure, TheSocialNetworkGrantsNoSessionOnAFullDisk) {
    launch();
    {
        // The disk is full only while this object lives, so the login after the block finds room
        // again.
        const FullDisk full;
        drive("tap For full features\nwait cannot be kept\ntap Reconnect\nwait For full features");
    }
    EXPECT_FALSE(simulator().socialNetwork.accessToken());
    drive("tap For full features");
    waitForLobby();
    EXPECT_TRUE(simulator().socialNetwork.accessToken());
}

TEST_F(SignInFailure, TheVersionIsCheckedFirst) {
    giveGuestAccount();
    simulator().settings.VersionNumber = "1.2.10";
    // An older client and an unreadable answer both stop the start. The guest file would otherwise
    // lead straight to a session request, and none may be posted in either run.
    for (const auto& [reply, text] : {std::pair{R"({"ios":"1.3.0"})", "INCORRECT VERSION"}, {"?", "Login failure"}}) {
        sandbox().overrideWeb("getVersionNumber.php", 200, reply);
        launch();
        driver().wait(text);
    }
    EXPECT_THAT(posted(SESSION), SizeIs(0));
}

TEST_F(SignInFailure, AFailedRequestIsTriedFourTimesAndReportedOnce) {
    prepare({.device = "android-phone"});
    giveGuestAccount();
    sandbox().failWeb(SESSION);
    // The report gets no answer for a while, so the second tap on Send Report falls while the
    // first is pending and must not post another.
    sandbox().stallWeb("report-problem.php");
    launch();
    drive("tap Send Report\ntap Send Report\nadvance 14000\nwait Login failure\nwait For full features");
    EXPECT_THAT(posted(SESSION), SizeIs(4));

    ASSERT_THAT(posted("report-problem.php"), SizeIs(1));
    const auto report = posted("report-problem.php").first();
    EXPECT_EQ(report["type"] + u' ' + report["user_dbid"], "-2 " + me.id);
    EXPECT_TRUE(report["description"].startsWith("6:"));
    EXPECT_EQ(report["description"].count("<br/>\n"), 11);
}

TEST_F(SignInFailure, EachTryIsOnePostEvenWhenNothingAnswers) {
    prepare({.device = "android-phone"});
    giveGuestAccount();
    sandbox().hangUpWeb(SESSION);
    sandbox().hangUpWeb("report-problem.php");
    launch();
    drive("tap Send Report\nadvance 3000\nwait For full features");
    // Each of the client's own tries carries a new rtime. A request repeated by a lower layer
    // would bring the same value again, so four posts with four values rule that out.
    QSet<QString> times;
    for (const auto& form : posted(SESSION))
        times << form["rtime"];
    EXPECT_THAT(posted(SESSION), SizeIs(4));
    EXPECT_THAT(times, SizeIs(4));
    EXPECT_THAT(posted("report-problem.php"), SizeIs(1));
}

TEST_F(SignInFailure, AnUnreachableWebServerSaysSo) {
    giveGuestAccount();
    simulator().settings.BASE_URL = "http://127.0.0.1:1/";
    launch();
    drive("wait Login again when your connection is restored" + TO_TITLE);
}

TEST_F(SignInFailure, NoRoadWaitsForEver) {
    const LogCapture log("WebSocket");
    using Trouble = void (*)(sandbox::Sandbox&);
    // The ban is recognised by its exact spelling: "Banned User" only gives the general failure
    // screen. The game port and the fallback are blocked together, because with the port alone
    // blocked the client still gets in.
    const std::pair<Trouble, QString> troubles[] = {
        {[](auto& servers) { servers.refuseNextLogin("banned user"); }, "YOU HAVE BEEN BANNED"},
        {[](auto& servers) { servers.refuseNextLogin("Banned User"); }, "#connectingfailed"},
        {[](auto& servers) { servers.blockGamePort(), servers.blockFallback(); }, GENERAL_ERROR},
        {[](auto& servers) { servers.ignore("login"); }, GENERAL_ERROR},
        {[](auto& servers) { servers.refuseNextJoin("full"); }, GENERAL_ERROR},
        {[](auto& servers) { servers.ignore("gCM"); }, GENERAL_ERROR},
        {[](auto& servers) { servers.ignore("gGL"); }, GENERAL_ERROR},
    };
    const std::pair<const char*, QString> roads[] = {
        {"ios-phone", "tap For full features"},
        {"ios-phone", "tap GUEST LOGIN\ntap Enter first\ntype Al\ntap OKAY\ntap #avatar1\ntap OKAY"},
        {"desktop", "tap For full features\ntap Ada"},
    };
    for (const auto& [device, road] : roads) {
        for (const auto& [trouble, screen] : troubles) {
            // The order matters: prepare() sets up a new run, the trouble is then planted in its
            // sandbox, and only then does the client start. Seven troubles on three roads make 21
            // runs.
            prepare({.device = device});
            trouble(sandbox());
            launch();
            drive(road);
            driver().wait(screen, 20'000);
        }
    }
}

TEST_F(SignInFailure, AFailedAvatarCountIsNoDeadEnd) {
    const QString count = "mobile/get_guest_avatars.php";
    // A request that fails and a reply that cannot be read must end on the same screen.
    for (const bool answered : {false, true}) {
        prepare();
        answered ? sandbox().overrideWeb(count, 200, "<html>") : sandbox().failWeb(count);
        launch();
        drive("tap GUEST LOGIN\ntap Enter first\ntype Al\ntap OKAY\nwait " + GENERAL_ERROR);
    }
}

TEST_F(SignInFailure, TheBackKeyLeavesTheAppWhereNoScreenTakesIt) {
    const std::function<void()> outdated = [this] {
        simulator().settings.VersionNumber = "1.2.10";
        sandbox().overrideWeb("getVersionNumber.php", 200, R"({"android":"1.3.0","ios":"1.3.0"})");
    };
    const std::function<void()> banned = [this] { sandbox().refuseNextLogin("banned user"); };
    // The last field says whether the key ends the app. It does so on Android, both on an error
    // screen and while an untroubled start is still connecting, but not on iOS or the desktop.
    const std::tuple<const char*, std::function<void()>, const char*, bool> cases[] = {
        {"android-phone", outdated, "INCORRECT VERSION", true},
        {"android-phone", [] {}, "CONNECTING TO SERVER...", true},
        {"ios-phone", outdated, "INCORRECT VERSION", false},
        {"desktop", banned, "YOU HAVE BEEN BANNED", false},
    };
    for (const auto& [device, trouble, screen, leaves] : cases) {
        prepare({.device = device});
        giveGuestAccount();
        trouble();
        launch();
        drive(QString("wait ") + screen + "\nkey back\nadvance 100");
        EXPECT_EQ(simulator().device().exited, leaves) << device << ", " << screen;
    }
}
