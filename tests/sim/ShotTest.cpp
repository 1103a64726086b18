#include "sim/drive/Script.h"
#include "support/FullDisk.h"
#include "support/Journey.h"

#include <QImage>
#include <QQuickWindow>

using testing::IsEmpty;

namespace {

using Shot = Journey;

} // namespace

// The screen tour and every picture of the docs are shots, and a picture cut short would pass for a whole one.
TEST_F(Shot, WritesTheWholePictureOrFailsAndLeavesNoFile) {
    launch();
    drive("wait For full features");
    const QTemporaryDir folder;
    const QString file = folder.filePath("title.png");
    EXPECT_THAT(sim::runCommand(driver(), "shot " + file), IsEmpty());
    EXPECT_EQ(QImage(file).size(), simulator().window().size());
    const auto whole = static_cast<rlim_t>(QFileInfo(file).size());
    ASSERT_TRUE(QFile::remove(file));

    for (const rlim_t room : {rlim_t(0), whole - 1}) {
        {
            const FullDisk full(room);
            EXPECT_THROW(sim::runCommand(driver(), "shot " + file), sim::DriveError) << room << " bytes of room";
        }
        EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << room << " bytes of room";
    }
}
