/*
 * Checks which picture formats are accepted and that reading PNG files brings no image plugin into
 * the process. The first test compares the loaded plugins before and after reading the same bytes
 * by two ways, as an asset file and as a downloaded reply. The second feeds various formats to a
 * reply and expects its quick check and its decoder to agree.
 */
#include "platform/AssetManager.h"
#include "platform/HttpClient.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace {

// Written out here: making them through Qt would load the image plugins that the first test is about.
const QByteArray PNG = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==");
const QByteArray GIF = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

/// The image plugins that the process has loaded.
QStringList imagePlugins() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return {"no memory map"};
    QStringList plugins;
    // A line for a mapped file ends with the path, so the text after the last space is the
    // plugin's name.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins << QString(line.mid(line.lastIndexOf(' ') + 1));
    }
    // A library is mapped in several pieces, each with its own line.
    plugins.removeDuplicates();
    return plugins;
}

// Encoding may itself load a plugin, so the test that compares plugins must not use this.
QByteArray encoded(const char* format) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

} // namespace

TEST(Pictures, OurArtAndADownloadedPngAreReadWithoutLoadingAnImagePlugin) {
    const QStringList before = imagePlugins();
    const QTemporaryDir folder;
    QFile art(folder.filePath("chip.png"));
    ASSERT_TRUE(art.open(QIODevice::WriteOnly) && art.write(PNG) == PNG.size());
    // Closing writes out what is buffered, so the asset manager finds the full file.
    art.close();
    AssetManager assets(folder.path(), 1);
    assets.enqueueFile(art.fileName());
    QObject owner;
    bool loaded = false;
    // The ratio reaches 1 when the whole queue has been read; textures are asked for after that.
    assets.loadQueue(&owner, [&](double ratio) { loaded = ratio >= 1; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }));

    EXPECT_EQ(assets.getTexture("chip").size, QSizeF(1, 1));
    EXPECT_EQ(assets.decode("chip").pixelColor(0, 0), QColor(255, 0, 0, 255));
    EXPECT_EQ((HttpReply{true, PNG}).picture().pixelColor(0, 0), QColor(255, 0, 0, 255));
    EXPECT_EQ(imagePlugins(), before);
}

TEST(Pictures, OnlyPngJpegAndGifAreTaken) {
    const struct {
        const char* format;
        QByteArray file;
        bool taken;
    } cases[] = {
        {"png", PNG, true},
        {"jpeg", encoded("jpeg"), true},
        {"gif", GIF, true},
        {"bmp", encoded("bmp"), false},
        {"svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>", false},
        {"png signature alone", PNG.left(8), false},
    };
    // The last row shows that a valid signature with no image behind it is not enough.
    for (const auto& [format, file, taken] : cases) {
        EXPECT_EQ((HttpReply{true, file}).holdsPicture(), taken) << format;
        EXPECT_EQ((HttpReply{true, file}).picture().isNull(), !taken) << format;
    }
}
