/*
 * Tests screen metrics, the delivery of launch links, the address rules and the file store. Each
 * test builds its own objects, and the file tests work in a fresh temporary folder, so no test
 * relies on another having run. The file store tests compare the result that a write, rename or
 * set-aside reports with what reading the files back shows, because a wrong result and a damaged
 * file are separate failures.
 */
#include "platform/Address.h"
#include "platform/FileStore.h"
#include "platform/StageMetrics.h"
#include "sim/standins/SimulatedDevice.h"
#include "support/FullDisk.h"
#include "support/Warnings.h"

TEST(StageMetrics, FollowTheScreen) {
    const struct {
        QSize pixels;
        // Width follows height: 720 pixels become 320 points, so 1280 becomes 1280 * 320 / 720 =
        // 568.9, expected as 569.
        double dpi;
        QSize points;
        // The last two rows differ by one line of pixels: at 1535 the factor is still 2, at 1536
        // it is 4. The smallest text stays 3 in both, so it must not follow this factor.
        int scale;
        int smallestText;
    } cases[] = {
        {{480, 320}, 160, {480, 320}, 1, 9},   {{480, 321}, 160, {479, 320}, 2, 9},
        {{1136, 640}, 326, {568, 320}, 2, 5},  {{1280, 720}, 320, {569, 320}, 2, 4},
        {{1200, 800}, 160, {576, 384}, 2, 5},  {{2048, 1535}, 264, {512, 384}, 2, 3},
        {{2048, 1536}, 264, {512, 384}, 4, 3},
    };
    for (const auto& each : cases) {
        const auto metrics = StageMetrics::forScreen(each.pixels, each.dpi);
        // No two rows share a pixel height, so it is enough to name the row that failed.
        EXPECT_EQ(metrics.points, each.points) << each.pixels.height();
        EXPECT_EQ(metrics.scaleFactor, each.scale) << each.pixels.height();
        EXPECT_EQ(metrics.smallestLegibleSize(), each.smallestText) << each.pixels.height();
    }
}

TEST(Device, HoldsTheLaunchLinkForTheFirstListenerOnly) {
    sim::SimulatedDevice device("ios-phone", {"velmar://?luckycode=A"});
    QList<QStringList> heard;
    for (int lobby = 0; lobby < 2; ++lobby) {
        // Dies at the end of each round, so the second round registers a new listener after the
        // first is gone. It must live through processEvents, or a queued link would have no one to
        // reach.
        QObject listener;
        device.listenToInvokes(&listener, [&](const QStringList& arguments) { heard << arguments; });
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(heard, testing::ElementsAre(QStringList{"velmar://?luckycode=A"}));
}

TEST(Address, PlainHttpStaysOnThisMachine) {
    for (const char* url : {"https://a.example/x", "http://127.0.0.1:1/", "http://[::1]/", "http://localhost/"})
        EXPECT_TRUE(Address::mayFetch(QUrl(url))) << url;
    for (const char* url :
         {"http://a.example/", "http://127.0.0.1@a.example/", "file:///etc/passwd", "qrc:/x", "x.png"})
        EXPECT_FALSE(Address::mayFetch(QUrl(url))) << url;
    EXPECT_TRUE(Address::mayBrowse(QUrl("ftp://a.example/")));
    EXPECT_FALSE(Address::mayBrowse(QUrl("file://host/etc/passwd")));
}

TEST(FileStore, TakesNoPaths) {
    const QTemporaryDir directory;
    // The folder does not exist yet, so the store has to make it before the first write can
    // succeed.
    FileStore files(directory.filePath("store"));
    EXPECT_EQ(files.write("a.txt", "x"), WriteResult::Written);
    EXPECT_EQ(QFile::permissions(files.pathOf("a.txt")) & (QFile::ReadGroup | QFile::ReadOther), 0);
    for (const char* name : {"../a.txt", "..", "b/a.txt", ""})
        EXPECT_EQ(files.write(name, "x"), WriteResult::Failed) << name;
}

// A write either leaves the new bytes whole or leaves the file as it was, and says so, and why.
TEST(FileStore, AWriteThatCannotFinishChangesNothingAndSaysSo) {
    const QTemporaryDir directory;
    FileStore files(directory.path());
    ASSERT_EQ(files.write("a", "the old bytes"), WriteResult::Written);
    const QByteArray longer(4096, 'x');
    // The new content is 4096 bytes long, so the first limit stops it at once and the second after
    // some bytes could have gone out.
    const std::pair<rlim_t, const char*> limits[] = {{0, "no room at all"}, {100, "room for a part"}};
    for (const auto& [bytes, room] : limits) {
        WriteResult written = WriteResult::Written;
        {
            // Lives for this block alone, so that the checks below read the folder without the
            // limit.
            const FullDisk full(bytes);
            written = files.write("a", longer);
            // Here no older file exists, and the failed write must not leave one behind.
            EXPECT_EQ(files.write("b", longer), WriteResult::NoRoom) << room;
        }
        EXPECT_EQ(written, WriteResult::NoRoom) << room;
        EXPECT_EQ(files.read("a"), "the old bytes") << room;
        EXPECT_THAT(files.list().keys(), testing::ElementsAre("a")) << room << ": nothing half-written is left";
    }
    EXPECT_EQ(files.write("a", longer), WriteResult::Written) << "once there is room again";
    EXPECT_EQ(files.read("a"), longer);

    ASSERT_TRUE(QDir(directory.path()).mkdir("folder"));
    // A folder holds the name, so the reason must be Failed and not NoRoom.
    EXPECT_EQ(files.write("folder", "x"), WriteResult::Failed) << "with room to spare";
}

TEST(FileStore, SetsAsideUnderANameThatNoFileHolds) {
    const QTemporaryDir directory;
    FileStore files(directory.path());
    for (const QByteArray content : {"first", "second", "third"}) {
        files.write("a", content);
        // The first round takes a.old; later rounds find it held and count on from 2, giving
        // a.old.2 and a.old.3.
        files.setAside("a", "a.old");
    }
    files.write("a", "fourth");
    EXPECT_FALSE(files.rename("a", "a.old")) << "a rename never replaces a file";
    EXPECT_EQ(files.read("a.old"), "first");
    EXPECT_EQ(files.read("a.old.2"), "second");
    EXPECT_EQ(files.read("a.old.3"), "third");
    EXPECT_EQ(files.read("a"), "fourth");
    // With nothing to set aside there is no new name, so the result is empty.
    EXPECT_EQ(files.setAside("missing", "a.old"), QString());
}
