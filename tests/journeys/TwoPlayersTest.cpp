/*
 * Runs two clients against one sandbox to check what one player's actions do on the other's
 * screen. Tess is driven inside the test, while Bob is a child process that reads scripts from its
 * standard input and prints when a script is done. Tess has to sign in first, because Bob is
 * started with the address of her sandbox. That sandbox lives in the test's own process, so the
 * test must keep serving it while it waits for him, or he would get no answers.
 */
#include "journeys/SocialJourney.h"
#include "sandbox/table/Table.h"
#include "services/ServerTidewire.h"
#include "social/profile/State_Profile.h"

#include <QProcess>
#include <QSignalSpy>

namespace {

/// Tess is this process's client. A process holds only one, so Bob is a simulator of his own on her sandbox.
class TwoPlayers : public SocialJourney {
protected:
    void SetUp() override {
        signIn();
        _bob.start(
            QCoreApplication::applicationDirPath() + "/velmar-sim",
            {"--drive", "--game", QString("127.0.0.1:%1").arg(sandbox().gamePort()), "--web", sandbox().baseUrl()});
        bob("tap GUEST LOGIN\ntap Enter first name\ntype Bob\ntap OKAY\ntap #avatar3\ntap OKAY\nwait PLAY NOW");
        // Bob is the newest player once his script has come back, so his account is the last in
        // the list.
        bobId = sandbox().playerIds().last();
    }
    // His run ends at once on a warning from one of his looks, so it may have ended before.
    void TearDown() override {
        if (_bob.isOpen()) {
            // The end of his input is what lets him finish by himself with an exit code worth
            // checking.
            _bob.closeWriteChannel();
            _bob.waitForFinished();
            EXPECT_EQ(_bob.exitCode(), 0);
            EXPECT_EQ(_bob.readAllStandardError().toStdString(), "");
        }
        SocialJourney::TearDown();
    }

    /// Runs a script on Bob's client. The sandbox serves him meanwhile, but its clock stands still.
    void bob(const QString& script) {
        // Old output is thrown away first, since any byte that arrives later counts as the sign
        // that this script has run.
        _bob.readAllStandardOutput();
        // The added texts command makes him print something even when the script itself prints
        // nothing.
        _bob.write((script + "\ntexts\n").toUtf8());
        while (_bob.bytesAvailable() == 0) {
            if (_bob.state() == QProcess::NotRunning)
                throw sim::DriveError("Bob: " + _bob.errorString() + u'\n' + _bob.readAllStandardError());
            // Settling answers his requests, and the short wait keeps the loop from spinning. One
            // long wait would stall him, as nobody would be serving the sandbox.
            driver().settle();
            _bob.waitForReadyRead(2);
        }
    }

    QString bobId;

private:
    QProcess _bob;
};

} // namespace

TEST_F(TwoPlayers, BecomeBuddiesChatAndPlayAHand) {
    const QString sitDown = "tap #sitButton\ntap CUSTOM BUY IN:\nadvance 700";
    const auto& rooms = ServerTidewire::Instance().getRoomList();
    const int roomId = std::ranges::find(rooms, "Greenwich", &Room::name)->id;
    sandbox::Table& table = *sandbox().table(roomId);
    // Dealing is held until both are seated and have chatted, so that no hand starts with one
    // player missing.
    table.holdDealing(true);

    PopupManager::open<State_Profile>(bobId);
    drive("wait ADD FRIEND\ntap #profileBuddies\nwait PENDING");
    bob("wait Tess sent you a buddy request\ntap ACCEPT");
    drive("wait Bob has accepted your buddy request\ntap OK");

    TableJoin::join(roomId);
    waitForTable(roomId);
    drive(sitDown);
    bob("tap #refreshFriends\ntap Tess\ntap #joinFriend\n" + sitDown + "\ntap #chatButton\ntap NICE HAND");
    drive("wait NICE HAND");

    table.holdDealing(false);
    const auto isOver = [&] { return table.snapshot().phase == sandbox::TablePhase::Result; };
    const auto isSomebodysTurn = [&] { return table.snapshot().turnUser >= 0; };
    // Stops when the hand reaches its result, or when neither a result nor a turn turns up.
    while (driver().advanceUntil([&] { return isOver() || isSomebodysTurn(); }) && !isOver()) {
        const sandbox::TableSnapshot now = table.snapshot();
        const auto& actor = *std::ranges::find(now.seats, now.turnUser, &sandbox::SeatSnapshot::user);
        // Calls when the actor has put in less than the highest bet and checks otherwise: 50
        // against 100 calls, 100 against 100 checks. Nobody folds, so the hand goes through to
        // five board cards.
        const QString move =
            actor.bet < std::ranges::max(now.seats, {}, &sandbox::SeatSnapshot::bet).bet ? "tap #bCall" : "tap #bCheck";
        now.turnUser == ServerTidewire::Instance().getMyUserId() ? drive(move) : bob(move);
    }
    // Held again so that no second hand begins while time runs on, and the hands played add up to
    // one each.
    table.holdDealing(true);
    EXPECT_EQ(table.snapshot().board.size(), 5);
    driver().advance(15'000);
    EXPECT_EQ(myAccount().handsPlayed + sandbox().account(bobId)->handsPlayed, 2);

    // Once blocked he is heard no more, though his lines still arrive.
    PopupManager::open<State_Profile>(bobId);
    drive("wait BLOCK USER\ntap #blockButton\nwait UN-BLOCK USER\ntap #cross\ntap #chatButton\nwait NICE HAND");
    // Created before Bob speaks and after the earlier chat, so it counts just his new line.
    const QSignalSpy lines(&ServerTidewire::Instance(), &ServerTidewire::onPublicMessage);
    bob("tap #chatButton\ntap Custom chat...\ntype still there\nkey enter");
    driver().advance(700);
    EXPECT_EQ(lines.size(), 1);
    EXPECT_FALSE(sees("still there"));
}
