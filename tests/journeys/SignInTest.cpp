/*
 * Signs players in by each road the client knows, as a guest, through the social network and by
 * the desktop's account list, and checks above all that no failure costs a guest the account. A
 * guest's only key is "user.txt" in the storage folder, sealed with a key from the device's key
 * store. The tests launch the client repeatedly over the same storage, break something in between,
 * and compare account ids and file bytes before and after. A file that cannot sign in moves to a
 * name such as "user.refused" or "user.unopened", so its bytes must still be found.
 */
#include "core/Money.h"
#include "sandbox/accounts/Account.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"
#include "services/session/SessionManager.h"
#include "support/FullDisk.h"
#include "support/Journey.h"
#include "ui/Root.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Login = sim::StandInSocialNetwork::Login;

namespace {

const QString SESSION = "mobile/start_session.php";
// Starts on the login screen, in a run where no name has been entered yet, and ends with the tap
// that asks for the session; the caller waits for the lobby or for the error.
const QString SIGN_UP = "tap GUEST LOGIN\ntap Enter first name\ntype Player_7\ntap OKAY\ntap #avatar3\ntap OKAY";

struct SignIn : Journey {
    // Built anew at every call, so it follows the storage folder of the simulator in use at that
    // moment.
    FileStore files() { return FileStore(simulator().storageDir()); }
    static QString myId() { return ServerTidewire::Instance().getMyUserName(); }

    /// Every file that the client and the device's key store hold, by folder and name.
    QMap<QString, QByteArray> everyFile() {
        QMap<QString, QByteArray> found;
        // The key store lies beside the storage folder. The names come out as "client/user.txt" or
        // "keystore/key", so equal file names in the two folders cannot overwrite each other.
        for (const QString& folder : {simulator().storageDir(), simulator().storageDir() + "/../keystore"}) {
            const FileStore store(folder);
            for (const QString& name : store.list().keys())
                found.insert(QDir(folder).dirName() + u'/' + name, store.read(name).value_or("(unreadable)"));
        }
        return found;
    }

    /// A start whose session the web server turns down once, as a fault on its side would; it ends on the login screen.
    void startTurnedDown() {
        sandbox().overrideWeb(SESSION, 200, R"({"success":false,"code":"LOGIN_FAILED","message":"Try again"})");
        launch();
        drive("wait INVALID DETAILS\ntap OKAY");
        // The refusal must be on the screen before the endpoint works again, or the start under
        // test could succeed. From here on a sign-up is accepted.
        sandbox().restoreWeb(SESSION);
    }
    /// A start that fails on the way to this endpoint, and the Reconnect after it.
    void startFailingAt(const QString& path) {
        sandbox().failWeb(path);
        launch();
        drive("wait Couldn't connect to server.");
        // Restored before Reconnect is tapped, so the failure belongs to this one start alone.
        sandbox().restoreWeb(path);
        drive("tap Reconnect");
    }

    // Gives names and sizes for a failure message, without the contents of the files.
    static std::string sized(const QMap<QString, QByteArray>& files) {
        QStringList named;
        for (const auto& [name, content] : files.asKeyValueRange())
            named << QString("%1 (%2 bytes)").arg(name).arg(content.size());
        return named.join(", ").toStdString();
    }

    qsizetype giftDownloads() {
        return std::ranges::count_if(sandbox().webRequests(),
                                     [](const auto& request) { return request.path.startsWith("images/gifts/"); });
    }
};

} // namespace

TEST_F(SignIn, ANewGuestComesBackWithoutATouchAndLeaksNoSecret) {
    const LogCapture log;
    launch();
    drive(SIGN_UP + "\ntry tap OKAY");
    waitForLobby();
    ASSERT_THAT(posted(SESSION), SizeIs(1));
    const auto first = posted(SESSION).first();
    // Four fields in one comparison: id "0", isnew "1", the name, and the platform "iOS".
    EXPECT_EQ(first["id"] + first["isnew"] + first["firstname"] + first["platform"], "01Player_7iOS");
    EXPECT_TRUE(first["guestAvatarLarge"].contains("200/avatar_3.png?session="));
    EXPECT_THAT(sentCommands().first(6), ElementsAre("login", "gFSL", "rooms", "autojoin", "gCM", "gGL"));
    const QString id = myId();
    const qsizetype gifts = giftDownloads();

    // The second start needs no touch. On the simulated clock the connecting screen should give
    // way to the preloader after about three seconds, within a tenth of a second.
    const qint64 start = driver().now();
    launch();
    drive("wait CONNECTING TO SERVER...");
    driver().advanceUntil([] { return Root::isCurrent(StateId::PreloaderState); });
    EXPECT_NEAR(driver().now() - start, 3000, 100);
    waitForLobby();
    EXPECT_EQ(myId(), id);
    EXPECT_EQ(giftDownloads(), gifts) << "the second run takes them from the device";
    EXPECT_FALSE(Root::assets().getTexture("gift_1").isNull());

    const BuildSettings& settings = simulator().settings;
    // The search for secrets below proves nothing on an empty log, so this first makes sure that
    // the sign-in was recorded at all.
    ASSERT_TRUE(log.text().contains("Successfully logged in"));
    for (const QString& secret : {first["token"], first["hash"], settings.CLIENT_LOGIN_HASH, settings.XOR_KEY}) {
        EXPECT_FALSE(log.text().contains(secret));
        for (const QString& name : files().list().keys())
            EXPECT_FALSE(files().read(name)->contains(secret.toUtf8())) << name.toStdString();
    }
}

TEST_F(SignIn, ANameIsCheckedBeforeItIsTaken) {
    launch();
    // "a badword" is turned down for its characters, before its language is looked at. "xBadWordx"
    // passes that test and fails the next, so a bad word is found inside a longer one and in any
    // case.
    drive(R"(tap GUEST LOGIN
             tap OKAY
             tap Enter first name
             type a badword
             key enter
             wait CAN ONLY USE LOWER CASE
             tap Enter first name
             type xBadWordx
             tap OKAY
             wait INAPPROPRIATE LANGUAGE
             tap Enter first name
             type Ada
             key enter
             tap Ada
             key backspace
             key backspace
             key backspace
             tap OKAY
             advance 1000)");
    EXPECT_TRUE(sees("Enter First Name")) << "a name that the player deleted is gone";
    drive(R"(tap Enter first name
             type Thirteen_long
             tap OKAY
             wait SELECT AVATAR)");
    // The name typed has 13 characters; the first 12 are kept and the rest is cut without a
    // message.
    EXPECT_EQ(SessionManager::Instance().chosenUsername, "Thirteen_lon");
    // The avatar screen offers no OKAY until a picture is chosen.
    EXPECT_FALSE(sees("OKAY"));

    drive("key back\nkey back\ntap NO\nadvance 700\nkey back\ntap OKAY");
    EXPECT_TRUE(simulator().device().exited);
}

TEST_F(SignIn, TheSocialNetworkOnAndroid) {
    prepare({.device = "android-phone", .bonuses = false});
    simulator().socialNetwork.likesPermission = "declined";
    // The second outcome is a trap: had the second start asked for a login again, it would have
    // been cancelled. The lobby is reached because the session kept on the device is used.
    simulator().socialNetwork.nextLogins = {Login::Granted, Login::Cancelled};
    launch();
    drive("tap For full features\nwait CONNECTING TO FACEBOOK...");
    waitForLobby();
    EXPECT_EQ(posted(SESSION).first()["isfb"] + posted(SESSION).first()["platform"], "1android");
    EXPECT_FALSE(SessionManager::Instance().GET_LIKE_PAGE_PERMISSION());
    EXPECT_FALSE(files().exists("user.txt"));

    // The permission changes between the runs, so the second start must ask for it afresh and not
    // reuse the first answer.
    simulator().socialNetwork.likesPermission = "granted";
    launch();
    waitForLobby();
    EXPECT_TRUE(SessionManager::Instance().GET_LIKE_PAGE_PERMISSION());
}

TEST_F(SignIn, TheDesktopPicksAnAccountAndKeepsIt) {
    prepare({.device = "desktop", .bonuses = false});
    launch();
    drive("tap For full features\ntap Ben");
    waitForLobby();
    EXPECT_EQ(myId(), "102");
    EXPECT_EQ(SessionManager::Instance().userId(), "102") << "a zone switch logs in with this";
    // The desktop names no platform, skips the version check and, further down, sends no sCR when
    // it returns from the background.
    EXPECT_FALSE(posted(SESSION).first().contains("platform"));
    EXPECT_THAT(posted("getVersionNumber.php"), IsEmpty());
    forgetSent();
    drive("background\nforeground");
    EXPECT_THAT(sent("sCR"), IsEmpty());
}

TEST_F(SignIn, ADebugAccountComesBackAsItselfAfterAKick) {
    for (const bool socialNetwork : {true, false}) {
        prepare({.device = "desktop", .bonuses = false});
        // The account must survive the kick whether or not the device supports the social network,
        // as the debug list serves both cases.
        simulator().socialNetwork.supported = socialNetwork;
        launch();
        drive("tap For full features\ntap Ada");
        waitForLobby();
        const QString name = UsersData::Instance().userName();
        forgetSent();
        drive("push [\"nUL\",\"1\"]\ntap Reconnect");
        waitForLobby();
        EXPECT_EQ(UsersData::Instance().userName(), name) << socialNetwork;
        EXPECT_EQ(sent("login").value(0)["user"].toString(), "101") << socialNetwork;
    }
}

TEST_F(SignIn, EveryEndOfASessionLeadsBackIn) {
    launch();
    drive(SIGN_UP);
    waitForLobby();
    const QString id = myId();
    // Each ending closes the session in another way: a kick, a shutdown for maintenance and a lost
    // connection. The gift list is not requested again afterwards, since the client was not
    // restarted.
    for (const char* ending : {R"(push ["nUL","1"]
                                  wait YOU'VE BEEN KICKED
                                  tap Reconnect)",
                               R"(push ["rSD","1"]
                                  wait Server maintenance is underway
                                  tap #cross)",
                               R"(drop
                                  wait Common causes include:
                                  tap Reconnect
                                  tap LOGIN TO VELMAR POKER)"}) {
        forgetSent();
        drive(ending);
        waitForLobby();
        EXPECT_EQ(myId(), id);
        EXPECT_THAT(sent("gGL"), IsEmpty());
        EXPECT_EQ(UsersData::Instance().userName(), "Player_7") << ending;
    }
    // The way back uses the stored account; a form with isnew would have made another guest.
    EXPECT_FALSE(posted(SESSION).last().contains("isnew"));
}

TEST_F(SignIn, TheMainArtComesBackAfterAPurge) {
    signIn();
    // Without the file the client cannot slip back in as the saved guest, so the way back runs
    // through the whole sign-up.
    files().remove("user.txt");
    drive("drop\ntap Reconnect\ntap LOGIN TO VELMAR POKER\n" + SIGN_UP);
    waitForLobby();
    EXPECT_TRUE(Root::assets().hasTexture("cBack"));
}

TEST_F(SignIn, ABlockedGamePortFallsBackToTheWebServer) {
    // Only the game port is shut. signIn() must still reach the lobby, and the connection that
    // replaces the port must send a single sCR on return to the foreground.
    sandbox().blockGamePort();
    signIn();
    forgetSent();
    drive("background\nforeground");
    EXPECT_THAT(sent("sCR"), SizeIs(1));
}

TEST_F(SignIn, ALossWhileLoadingShowsOverTheLobby) {
    giveGuestAccount();
    launch();
    drive("wait #loadingChip\ndrop\nwait SYSTEM CONNECTION LOST");
    EXPECT_TRUE(Root::isCurrent(StateId::LobbyState));
}

TEST_F(SignIn, TheServerSetsTheUnitsAndOnlySoundGiftIdsBecomeFiles) {
    // The sandbox's own answers are held back, so the two messages pushed below are the only ones
    // the client gets.
    sandbox().ignore("gCM");
    sandbox().ignore("gGL");
    sandbox().overrideWeb("images/gifts/gift_999.png", 200, "no picture");
    giveGuestAccount();
    launch();
    // The push waits for the client's request, so it does not arrive before the client is ready
    // for it.
    driver().advanceUntil([&] { return !sent("gCM").isEmpty(); });
    // Three gifts are listed. The id "../2" would point outside the folder and is not even
    // requested; 1 is fetched and stored; 999 is fetched, but its reply is no picture and is not
    // stored. That makes two downloads and one gift file.
    drive(R"(push ["rCM","1","3","Chips:Grand","C:G","0"]
             push ["rGL","1","Tess","../2|0|Evil|1|0|5;1|0|Beer|1|0;999|0|Missing|1|0|5"])");
    waitForLobby();
    EXPECT_EQ(Money::getShortenedCashString(2000), "2G");
    EXPECT_THAT(files().list().keys(), testing::UnorderedElementsAre("user.txt", "gift_1.png"));
    EXPECT_EQ(giftDownloads(), 2);
}

TEST_F(SignIn, ALockedKeyStoreCostsNoAccount) {
    signIn();
    const auto sealed = files().read("user.txt");
    simulator().keyStore.locked = true;
    launch();
    drive("wait Couldn't connect to server.");
    // A locked key store may open again later, so the file is neither moved nor rewritten, unlike
    // one that was refused.
    EXPECT_EQ(files().read("user.txt"), sealed);

    // Even signing up again finds the old account in place of making a new one.
    simulator().keyStore.locked = false;
    drive("tap Reconnect\n" + SIGN_UP);
    waitForLobby();
    EXPECT_EQ(myId(), me.id);
}

// The web server may turn a file down for good: its password changed, or a copy of the account moved on.
TEST_F(SignIn, AGuestFileThatTheServerTurnsDownLocksNobodyOut) {
    const std::pair<QString, QString> waysOut[] = {{SIGN_UP, "Player_7"}, {"tap For full features", "Robin"}};
    for (const auto& [wayOut, name] : waysOut) {
        prepare();
        signIn();
        // Changed on the server alone, so the password in the guest's file no longer fits.
        sandbox().account(me.id)->password = "1234567";
        launch();
        drive("wait INVALID DETAILS\ntap OKAY\n" + wayOut);
        waitForLobby();
        EXPECT_EQ(UsersData::Instance().userName(), name);
        const QString id = myId();

        launch();
        waitForLobby();
        EXPECT_EQ(myId(), id) << name.toStdString();
        // Two posts carry the old password: the first sign-in and the refused start. Neither the
        // way out nor the last start may add a third.
        EXPECT_EQ(std::ranges::count(posted(SESSION), me.password, [](const auto& form) { return form["token"]; }), 2)
            << "the refused file is sent once at start-up, and then never again";
    }
}

// The file is the only key to a guest's account, so a sign-up makes a new guest only where no file can sign in.
TEST_F(SignIn, ASignUpMakesANewGuestOnlyWhereNoFileCanSignIn) {
    const auto failedStartAt = [this](const QString& path) {
        // The inner function runs after this one has returned, so it takes its own copy of the
        // path.
        return [this, path] {
            giveGuestAccount();
            startFailingAt(path);
        };
    };
    const auto refusedFile = [this] {
        giveGuestAccount();
        sandbox().account(me.id)->password = "1234567";
        launch();
        drive("wait INVALID DETAILS\ntap OKAY");
    };
    const struct {
        const char* road;
        std::function<void()> toTheLoginScreen;
        bool newGuest;
    } roads[] = {{"a good file and a failed session start", failedStartAt(SESSION), false},
                 {"a good file and a failed version check", failedStartAt("getVersionNumber.php"), false},
                 {"a refused file", refusedFile, true},
                 {"no file", [this] { launch(); }, true}};
    for (const auto& [road, toTheLoginScreen, newGuest] : roads) {
        prepare();
        toTheLoginScreen();
        // Read before the sign-up, which may move the file. It is empty for the road without a
        // file, and then no "user.refused" is expected either.
        const auto file = files().read("user.txt");
        drive(SIGN_UP);
        waitForLobby();
        // A turned-down file is kept beside the new one: its account may yet come back.
        EXPECT_EQ(files().read("user.refused"), file && newGuest ? file : std::nullopt) << road;
        EXPECT_EQ(UsersData::Instance().userName(), newGuest ? "Player_7" : "Tess") << road;
        // The flag is compared as a number: one post with isnew where a new guest is due, none
        // otherwise.
        EXPECT_EQ(std::ranges::count(posted(SESSION), "1", [](const auto& form) { return form["isnew"]; }), newGuest)
            << road;
        const QString id = myId();

        launch();
        waitForLobby();
        EXPECT_EQ(myId(), id) << road << ": the file signs in whoever signed up";
    }
}

// A new guest without a file would be gone at the next start, so a sign-up that cannot keep one stops short.
TEST_F(SignIn, ANewGuestWhoseFileCannotBeWrittenDoesNotStartPlaying) {
    for (const bool refusedFile : {true, false}) {
        prepare();
        if (refusedFile) {
            giveGuestAccount(); // in the plain form, which reads without the key store
            sandbox().account(me.id)->password = "1234567";
        }
        const auto before = files().read("user.txt");
        simulator().keyStore.locked = true;
        launch();
        drive((refusedFile ? "wait INVALID DETAILS\ntap OKAY\n" : "") + SIGN_UP + "\nwait Couldn't connect to server.");
        EXPECT_EQ(files().read("user.txt"), before) << refusedFile;
        // The old file must still be "user.txt" with no copy set aside, as if the sign-up had
        // never been tried.
        EXPECT_FALSE(files().exists("user.refused")) << refusedFile;

        simulator().keyStore.locked = false;
        // With the key store open the same steps succeed, and the next start proves that the new
        // file can be read back.
        drive("tap Reconnect\n" + SIGN_UP);
        waitForLobby();
        const QString id = myId();
        launch();
        waitForLobby();
        EXPECT_EQ(myId(), id) << refusedFile;
        EXPECT_EQ(UsersData::Instance().userName(), "Player_7") << refusedFile;
    }
}

TEST_F(SignIn, AMoveToTheSocialNetworkThatIsCutShortCostsNoAccount) {
    signIn();
    const auto breakOffTheMove = [this] {
        // The login itself is granted and the query after it fails, which breaks the move off
        // halfway. The error is cleared again so that the steps after it go through.
        simulator().socialNetwork.graphError = "{errorCode:2, errorMessage:Try later}";
        drive("tap #facebook\ntap OKAY\nwait Login failure");
        simulator().socialNetwork.graphError.clear();
    };
    breakOffTheMove();
    drive("tap Reconnect\n" + SIGN_UP);
    waitForLobby();
    EXPECT_EQ(myId(), me.id) << "a new guest must not replace the one in the file";

    breakOffTheMove();
    launch();
    waitForLobby();
    // The next start takes the move up again: it signs in through the network and names the guest
    // who is to be moved.
    EXPECT_EQ(posted(SESSION).last()["isfb"] + u' ' + posted(SESSION).last()["guestId"], "1 " + me.id);
}

TEST_F(SignIn, AGuestChoiceThatCameToNothingLeavesTheSocialNetworkUsable) {
    sandbox().failWeb(SESSION);
    launch();
    // The network's login is granted here and only the session start after it fails, so a live
    // network session remains on the device.
    drive("tap For full features\ntap Reconnect");
    sandbox().restoreWeb(SESSION);
    sandbox().failWeb("mobile/check_logins.php");
    // The guest road ends at the failed check. The button must then sign in with the network's
    // session, and the choice of a guest must not stick.
    drive("tap GUEST LOGIN\ntap OKAY\ntap LOGIN TO VELMAR POKER");
    waitForLobby();
    EXPECT_EQ(posted(SESSION).last()["isfb"], "1");
}

// On a full disk every write fails, and none may pass for done: a file cut short would be the end of its account.
TEST_F(SignIn, AFullDiskCostsNoAccount) {
    // The web server names another account than the file's, whose own file cannot be written then.
    const auto anotherAccount = [this] {
        signIn();
        const sandbox::Credentials other = sandbox().createGuest("Other");
        // The client keeps the password it signed in with under whatever id the reply names, so
        // the other account has to accept the same one for later starts.
        sandbox().account(other.id)->password = me.password;
        sandbox().overrideWeb(SESSION, 200, QString(R"({"success":true,"id":"%1"})").arg(other.id).toUtf8());
    };
    // The player is told what to mend, in place of his connection, on a screen with its way to try again.
    const QString noRoom =
        "wait There is no room left on this device to keep your account.\nwait Login failure\nwait Send Report";
    // "starts" says whether the launch itself happens on the full disk; the sign-up roads stand on
    // the login screen by then. "plays" says whether the lobby is reached in spite of it, in which
    // case the scripts are empty.
    const struct {
        const char* road;
        std::function<void()> before;
        bool starts;
        QString onAFullDisk;
        QString onceThereIsRoom;
        bool plays;
    } roads[] = {
        // Its first key and the gift pictures are written too, and fail.
        {"a returning guest of an earlier installation", [this] { giveGuestAccount(); }, true, {}, {}, true},
        {"a returning guest", [this] { signIn(); }, true, {}, {}, true},
        {"a returning guest whose reply names another account", anotherAccount, true, noRoom,
         "tap Reconnect\n" + SIGN_UP, false},
        {"a sign-up after a turned-down file",
         [&] {
             signIn();
             startTurnedDown();
         },
         false, SIGN_UP + u'\n' + noRoom, "tap Reconnect\n" + SIGN_UP, false},
        {"a new player's sign-up", [this] { launch(); }, false, SIGN_UP + u'\n' + noRoom, "tap Reconnect\n" + SIGN_UP,
         false},
    };
    for (const auto& [road, before, starts, onAFullDisk, onceThereIsRoom, plays] : roads) {
        prepare();
        before();
        // Taken before the disk fills up. After the failed run the two folders must hold the same
        // names with the same bytes, the key store included, so a half-written or extra file shows
        // as well.
        const QMap<QString, QByteArray> files = everyFile();
        {
            const FullDisk full;
            if (starts)
                launch();
            drive(onAFullDisk);
            if (plays)
                waitForLobby();
            EXPECT_EQ(Root::isCurrent(StateId::LobbyState), plays) << road;
            if (!plays) {
                EXPECT_FALSE(sees("Couldn't connect to server.")) << road;
            }
        }
        // The sandbox shares the process, and so the full disk; it keeps its accounts in memory meanwhile.
        EXPECT_THAT(sandbox().takeErrors(), testing::Each(testing::Eq("the accounts cannot be saved"))) << road;
        EXPECT_TRUE(everyFile() == files) << road << ": " << sized(everyFile()) << " where there were " << sized(files);

        if (!onceThereIsRoom.isEmpty()) {
            drive(onceThereIsRoom);
            waitForLobby();
        }
        // A returning guest keeps the old id. On the other roads it is the one who signed up once
        // there was room, and the next start must bring that player back.
        const QString id = plays ? me.id : myId();
        launch();
        waitForLobby();
        EXPECT_EQ(myId(), id) << road;
        // Where a guest file existed and a sign-up followed, the old bytes must still be there,
        // under whichever name.
        if (files.contains("client/user.txt") && !plays) {
            EXPECT_TRUE(everyFile().values().contains(files["client/user.txt"])) << road << ": the turned-down file";
        }
    }
}

// A guest file may be the only key to its account, so one that can no longer sign in is set aside, never destroyed.
TEST_F(SignIn, NoGuestFileIsEverDestroyed) {
    const auto signUp = [this](const QString& name) {
        drive("tap GUEST LOGIN\ntap Enter first name\ntype " + name + "\ntap OKAY\ntap #avatar3\ntap OKAY");
    };
    // value() throws when the file is missing, so a road that has lost it already stops here.
    const auto guestFile = [this] { return files().read("user.txt").value(); };
    // For contents that the client itself must turn down. The file has to leave the name
    // "user.txt", and the content is returned as the one to look for later.
    const auto startRefusing = [this](const QByteArray& content) {
        files().write("user.txt", content);
        launch();
        drive("wait FAILED TO LOGIN, INVALID DETAILS\ntap OKAY\nwait GUEST LOGIN");
        EXPECT_FALSE(files().exists("user.txt"));
        return QList{content};
    };
    // Leaves the player on the login screen, with the first guest's file kept as "user.refused".
    const auto twoGuestsEachTurnedDown = [&] {
        launch();
        signUp("Ada_7");
        waitForLobby();
        QList kept{guestFile()};
        startTurnedDown();
        signUp("Zed_9");
        waitForLobby();
        kept << guestFile();
        startTurnedDown();
        return kept;
    };
    // The text is preceded by its length in two bytes, the high one first. The high byte is fixed
    // at zero, so this holds for texts under 256 bytes: one of 45 bytes is written as 0, 45 and
    // then the text.
    const auto asWritten = [](const QByteArray& text) {
        return QByteArray(1, '\0') + static_cast<char>(text.size()) + text;
    };
    const QByteArray elsewhere = R"({"userId":"1","password":"2","ip":"10.0.0.1"})";
    const struct {
        const char* road;
        std::function<QList<QByteArray>()> earlierFiles;
    } roads[] = {
        {"two refusals with two sign-ups",
         [&] {
             const QList kept = twoGuestsEachTurnedDown();
             signUp("Bob_9");
             waitForLobby();
             return kept;
         }},
        {"a sign-up whose write fails with an earlier copy there",
         [&] {
             const QList kept = twoGuestsEachTurnedDown();
             // The write fails after two files are already there, so undoing the third sign-up
             // must leave both in place.
             simulator().keyStore.locked = true;
             signUp("Bob_9");
             drive("wait Couldn't connect to server.");
             simulator().keyStore.locked = false;
             return kept;
         }},
        {"two unopened files",
         [&] {
             launch();
             signUp("Ada_7");
             waitForLobby();
             QList kept{guestFile()};
             FileStore keys(simulator().storageDir() + "/../keystore");
             // The key is saved and then removed, so the first file can no longer be opened and
             // the next sign-up makes a new key. Putting the old key back turns this round: now
             // the second file is the one that does not open.
             const QByteArray key = keys.read("key").value();
             keys.remove("key");
             launch();
             drive("wait INVALID DETAILS\ntap OKAY");
             signUp("Zed_9");
             waitForLobby();
             kept << guestFile();
             keys.write("key", key);
             launch();
             drive("wait INVALID DETAILS\ntap OKAY\nwait GUEST LOGIN");

             // With the key back, the file set aside first signs in again once it is "user.txt".
             files().write("user.txt", files().read("user.unopened").value());
             launch();
             waitForLobby();
             EXPECT_EQ(UsersData::Instance().userName(), "Ada_7");
             return kept;
         }},
        {"a turned-down file and the social network",
         [&] {
             giveGuestAccount();
             QList kept{guestFile()};
             startTurnedDown();
             drive("tap For full features");
             waitForLobby();
             EXPECT_FALSE(files().exists("user.txt")) << "the social network's player needs no file";
             return kept;
         }},
        {"a guest who signs up while a social-network account is there",
         [&] {
             launch();
             drive("tap For full features");
             waitForLobby();
             startFailingAt(SESSION);
             signUp("Zed_9");
             waitForLobby();
             const QString zed = myId();
             QList kept{guestFile()};
             // The network's session is still live, so it signs in, and names Zed_9 as the guest who may move.
             launch();
             waitForLobby();
             EXPECT_EQ(posted(SESSION).last()["guestId"], zed);
             EXPECT_NE(myId(), zed) << "the network's own account signs in, and Zed_9 stays a guest";
             // One more start, to show that the file outlasts later sign-ins by the network as
             // well.
             launch();
             waitForLobby();
             return kept;
         }},
        {"a returning guest whose reply names another account",
         [&] {
             signIn();
             QList kept{guestFile()};
             const sandbox::Credentials other = sandbox().createGuest("Other");
             sandbox().account(other.id)->password = me.password;
             sandbox().overrideWeb(SESSION, 200, QString(R"({"success":true,"id":"%1"})").arg(other.id).toUtf8());
             launch();
             waitForLobby();
             sandbox().restoreWeb(SESSION);
             launch();
             waitForLobby();
             EXPECT_EQ(myId(), other.id) << "the file holds whoever signed in last";
             return kept;
         }},
        {"a file saved for another server", [&] { return startRefusing(asWritten(elsewhere)); }},
        {"a file cut short", [&] { return startRefusing(asWritten(R"({"userId":"1","password":"2"})").chopped(6)); }},
    };
    for (const auto& [road, earlierFiles] : roads) {
        prepare();
        const QList<QByteArray> earlier = earlierFiles();
        // Listed after the road has run its course. A file counts as kept if its bytes turn up
        // unchanged under any name, since the names are the client's own affair.
        const QStringList names = files().list().keys();
        for (qsizetype file = 0; file < earlier.size(); ++file) {
            const auto holds = [&](const QString& name) { return files().read(name) == earlier[file]; };
            EXPECT_TRUE(std::ranges::any_of(names, holds))
                << road << ": guest file " << file + 1 << " is gone; on the device: " << names.join(", ").toStdString();
        }
    }
}

// A file set aside signs its guest in again as "user.txt", once no social-network session takes it for a guest's move.
TEST_F(SignIn, ASetAsideGuestComesBackOnceTheSocialNetworkIsSignedOut) {
    launch();
    drive("tap For full features");
    waitForLobby();
    const QString network = myId();
    // Signed out so that signIn() starts as a guest; a live network session would take precedence.
    simulator().socialNetwork.logOut();
    signIn();
    drive("tap #facebook\ntap OKAY");
    waitForLobby();
    ASSERT_EQ(myId(), network) << "the network's player had an account already, so the guest stayed a guest";
    const auto guestFile = files().read("user.refused");
    ASSERT_TRUE(guestFile);

    const auto renameAndStart = [this] {
        // An ASSERT in a lambda leaves only the lambda, so the checks after the call still run.
        ASSERT_TRUE(files().rename("user.refused", "user.txt"));
        launch();
        waitForLobby();
    };
    renameAndStart();
    EXPECT_EQ(myId(), network) << "the live session comes first";
    EXPECT_EQ(files().read("user.refused"), guestFile) << "and sets the file aside again, as it was";
    EXPECT_FALSE(files().exists("user.txt"));

    simulator().socialNetwork.logOut();
    // This works a second time only because the start before it moved the file back to
    // "user.refused".
    renameAndStart();
    EXPECT_EQ(myId(), me.id);
    EXPECT_FALSE(files().exists("user.refused"));
}

// The power of 1000 comes alone; the like page's flag comes after the server's own names for the units.
TEST_F(SignIn, TheServerChoosesTheUnitsAndAsksForALike) {
    sandbox().answerMoneyUnits({"1"});
    launch();
    // Both answers end in "1". A client that took the last field for the flag would ask for a like
    // here too, so a second passes before the check that it does not.
    drive("tap For full features\nwait $10 K/$20 K\nadvance 1000");
    EXPECT_FALSE(sees("LIKE US"));

    sandbox().answerMoneyUnits({"0", ":,000", ": K", "0", "", "1"});
    launch();
    drive("wait LIKE US");
}
