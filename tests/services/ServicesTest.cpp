/*
 * Runs the client's service singletons against the sandbox server behind a blank screen, so that
 * the requests seen come from the services under test. The fixture signs in, blanks the screen,
 * starts the user's data afresh and only then forgets the frames sent; that order lets a test
 * compare the full list of what it caused. Server messages are pushed in by hand, and the driver
 * is then settled or advanced until they have had their effect.
 */
#include "services/Cache.h"
#include "services/FriendListStatus.h"
#include "services/ServerTidewire.h"
#include "services/SoundManager.h"
#include "services/State_SwitchZone.h"
#include "services/UsersData.h"
#include "support/EmptyStage.h"

#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Signed in, with no screen that would ask or answer anything.
struct Services : EmptyStage {
    void SetUp() override {
        signIn();
        clearStage();
        UsersData::Instance().init();
        driver().settle();
        forgetSent();
    }

    static ServerTidewire& link() { return ServerTidewire::Instance(); }

    QString switchZone(const QString& zone, int room) {
        // Outcomes are appended, so a second callback in the same stretch would give "okfailed"
        // and match nothing. With no callback the string is still empty when the wait gives up,
        // which fails the comparison too. Declared before switcher, it outlives the callbacks that
        // refer to it.
        QString outcome;
        State_SwitchZone switcher;
        switcher.setup(
            zone, room, [&] { outcome += "ok"; }, [&] { outcome += "failed"; });
        switcher.init();
        driver().advanceUntil([&] { return !outcome.isEmpty(); });
        return outcome;
    }
};

} // namespace

TEST_F(Services, ThereIsOnlyOneOfEach) {
    EXPECT_THROW(ServerTidewire(), std::logic_error);
    EXPECT_EQ(link().getMyUserName(), me.id);
}

TEST_F(Services, OwnDataFollowsOnlyItsOwnRecords) {
    const UsersData& user = UsersData::Instance();
    const QSignalSpy refreshes(&user, &UsersData::refresh);
    drive(R"(push ["rPD","1","Eve;1;;0;9;;1;2;;;;0;0;0;999999"])");
    EXPECT_EQ(user.userName(), "Tess");
    EXPECT_EQ(refreshes.size(), 0);

    // Progress is 30 of 120, so 0.25, and each of the three pushes refreshes once.
    drive(R"(push ["rPU","1","xp:950;7;silver;30;120"]
             push ["rPU","1","cash:1500"]
             push ["rPU","1","item:7"])");
    EXPECT_EQ(user.levelNum(), 7);
    EXPECT_EQ(user.levelProgressValue(), 0.25);
    EXPECT_EQ(user.chipCount(), 1500);
    EXPECT_EQ(refreshes.size(), 3);

    // The clock is in milliseconds and the expiry in seconds. The status ends 5 seconds from now,
    // and advancing 6000 ms passes that moment without another message.
    sandbox().push({"rPU", "1", "elite_expires:0;" + QString::number(sandbox().now() / 1000 + 5)});
    driver().settle();
    EXPECT_TRUE(user.getEliteStatus());
    driver().advance(6000);
    EXPECT_FALSE(user.getEliteStatus());

    UsersData::Instance().init();
    // The list covers the whole test, so one more request, after a push above or during the minute
    // in the background, would break it.
    drive("background\nadvance 60000");
    EXPECT_THAT(sentCommands(), ElementsAre("gPC", "gPE"));
}

TEST_F(Services, AZoneSwitchEndsInExactlyOneCallback) {
    EXPECT_EQ(switchZone("Atlanta", 0), "ok");
    EXPECT_EQ(link().currentZone(), "Atlanta");
    EXPECT_THAT(sentCommands(), ElementsAre("logout", "login", "rooms", "autojoin"));

    sandbox().refuseNextLogin("closed");
    EXPECT_EQ(switchZone("London", 0), "failed");
    sandbox().refuseNextJoin("full");
    EXPECT_EQ(switchZone("London", 204), "failed");
    EXPECT_EQ(switchZone("London", 204), "ok");
    EXPECT_EQ(link().getActiveRoomId(), 204);
    EXPECT_EQ(sent("join").last()["spectator"], true);

    sandbox().ignore("logout");
    EXPECT_EQ(switchZone("Atlanta", 0), "failed");
}

TEST_F(Services, BrokenFramesAreDropped) {
    const QSignalSpy answers(&link(), &ServerTidewire::onExtensionResponse);
    for (const char* frame :
         {"", "[1]", "{\"t\":\"what\"}", "{\"t\":\"ext\",\"type\":\"xml\",\"data\":[\"nUL\"]}",
          "{\"t\":\"userVars\",\"user\":{},\"vars\":7}", "{\"t\":\"said\",\"room\":200,\"user\":-3}",
          "{\"t\":\"roomVars\",\"room\":200,\"vars\":[[],7,[null]]}"})
        sandbox().pushFrame(frame);
    driver().settle();
    EXPECT_EQ(answers.size(), 0);
    EXPECT_FALSE(link().IsDisconnected());

    // 9 << 20 makes 9,437,184 spaces, and unlike the small broken frames this one costs the
    // connection.
    sandbox().pushFrame(QString(9 << 20, u' '));
    drive("wait SYSTEM CONNECTION LOST");
}

TEST_F(Services, DisconnectingIsReportedOnceAndDropsRequests) {
    const QSignalSpy losses(&link(), &ServerTidewire::onConnectionLost);
    link().disconnectUser();
    link().disconnectUser();
    UsersData::Instance().refreshCash();
    driver().advance(100);
    EXPECT_EQ(losses.size(), 1);
    EXPECT_THAT(sentCommands(), IsEmpty());
    EXPECT_TRUE(std::isnan(UsersData::Instance().chipCount()));
}

TEST_F(Services, BuddiesComeInPages) {
    auto& status = FriendListStatus::Instance();
    // Going back from the first page changes nothing: had it counted, -1 + 2 would give page 1 and
    // a start of 50, not 100.
    status.movePage(-1);
    status.movePage(2);
    status.refresh(me.id);
    EXPECT_THAT(sent("gFSL"), ElementsAre(QVariantMap{{"dbid", me.id}, {"startVal", 100}, {"endVal", 150}}));
    // Any answer to the request is let in first, so that it cannot replace the list pushed next.
    driver().settle();
    drive(R"(push ["rFSLR","1","7|8","Ann","true","false"])");
    EXPECT_TRUE(status.checkFriendStatus("8"));
    EXPECT_THAT(status.getFriendsName(), ElementsAre("Ann"));
}

TEST_F(Services, SoundsFollowTheSwitch) {
    auto& sound = SoundManager::Instance();
    const QStringList effects{"shuffle", "deal", "winner", "fold", "check", "allin", "raise", "call", "beep", "buyin"};
    for (const QString& name : effects + QStringList{"unknown"})
        sound.playSoundEffectFromResource(name);
    sound.soundEnabled = false;
    sound.playSoundEffectFromResource("beep");
    EXPECT_EQ(driver().audio().played, effects);
}

using AvatarCache = EmptyStage;

TEST_F(AvatarCache, KeepsAnAddressForSixToTwelveMinutes) {
    Cache::StoreAvatarURL("1", "first");
    Cache::StoreAvatarURL("1", "ignored");
    driver().advance(1);
    Cache::StoreAvatarURL("2", "second");
    EXPECT_EQ(Cache::GetAvatarURL("1"), "first");

    // Now the first address is one millisecond older than ONE_HOUR and the second exactly that
    // old, so only the first is gone. Reading it in between did not renew it.
    driver().advance(Cache::ONE_HOUR);
    EXPECT_EQ(Cache::GetAvatarURL("1"), "");
    EXPECT_EQ(Cache::GetAvatarURL("2"), "second");
    driver().advance(Cache::ONE_HOUR);
    EXPECT_EQ(Cache::GetAvatarURL("2"), "");
}
