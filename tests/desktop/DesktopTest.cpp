/*
 * Runs the built client against the built sandbox on a virtual X display and judges it by one
 * pixel and its log, then tries the desktop key store with no key service in reach. The programs
 * of the first test start in a fixed order: the display reports its number, which goes into the
 * environment handed to the client, and the sandbox must have written something before anything
 * connects to it. The second test saves a key on a full disk, then normally, and reads it back
 * through the same object.
 */
#include "platform/desktop/SystemKeyStore.h"
#include "support/FullDisk.h"
#include "support/Warnings.h"

#include <QTest>
#include <QtEndian>

namespace {

/// A program that is stopped when the test is done with it.
struct Program : QProcess {
    Program(const QString& path, const QStringList& arguments, const QProcessEnvironment& environment) {
        // A process takes its environment at launch, so this has to come before the start.
        setProcessEnvironment(environment);
        start(path, arguments);
    }
    // Locals are destroyed in reverse order, so the client stops before the servers and the
    // display that it uses.
    ~Program() override {
        terminate();
        waitForFinished();
    }
};

/// The colour at a place of Xvfb's screen, which it keeps in a file: a header, a colour map, and 32-bit pixels.
QColor screenColour(const QString& file, QPoint point) {
    QFile screen(file);
    const QByteArray dump = screen.open(QIODevice::ReadOnly) ? screen.readAll() : QByteArray();
    // An XWD header is 100 bytes long. A missing or shorter dump gives an invalid colour, which
    // the caller takes as "not drawn yet".
    if (dump.size() < 100)
        return {};
    const auto header = [&](int field) { return qFromBigEndian<quint32>(dump.constData() + 4 * field); };
    // Fields 0, 19 and 12 are the header's size, the number of 12-byte colour map entries and the
    // bytes in a row. With rows of 4544 bytes, the place (530, 385) lies 385 * 4544 + 4 * 530 =
    // 1,751,560 bytes behind the colour map.
    const qsizetype offset = header(0) + 12 * header(19) + point.y() * header(12) + 4 * point.x();
    return QColor::fromRgb(qFromLittleEndian<quint32>(dump.constData() + offset));
}

} // namespace

TEST(Desktop, TheRealClientDrawsTheLoginScreenWithOpenGL) {
    const QTemporaryDir home;
    const QString bin = QCoreApplication::applicationDirPath();
    // It starts empty, so the programs get nothing from the developer's session but what is
    // inserted here.
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("LANG", "C.UTF-8");

    // With -displayfd, Xvfb picks a free display itself and writes its number once it is ready, so
    // the wait for output is also the wait for the display.
    Program display("Xvfb", {"-displayfd", "1", "-screen", "0", "1136x640x24", "-fbdir", home.path()}, environment);
    ASSERT_TRUE(display.waitForReadyRead());
    environment.insert("DISPLAY", u':' + QString(display.readLine().trimmed()));
    environment.insert("QSG_INFO", "1");

    Program servers(bin + "/velmar-sandbox", {"--data", home.filePath("sandbox")}, environment);
    ASSERT_TRUE(servers.waitForReadyRead()) << servers.readAllStandardError().toStdString();
    // It must start after the first sandbox has reported, so that it finds the port taken and
    // gives up with a message.
    Program second(bin + "/velmar-sandbox", {"--data", home.filePath("second")}, environment);
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_THAT(second.readAllStandardError().toStdString(), testing::HasSubstr("port"));

    environment.insert("QT_LOGGING_RULES", "velmar.debug=true");
    Program client(bin + "/velmar", {}, environment);
    const auto showsTheBlueButton = [&] {
        const QColor colour = screenColour(home.filePath("Xvfb_screen0"), {530, 385});
        return colour.isValid() && colour.blue() > 120 && colour.red() < 80;
    };
    EXPECT_TRUE(QTest::qWaitFor(showsTheBlueButton, 60'000));

    const std::string log = client.readAllStandardError().toStdString();
    EXPECT_THAT(log, testing::HasSubstr("backend OpenGL"));
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("qrc:|Missing texture|no banned-word list")));
    // The message of the assertion above is evaluated only on failure, so nothing has been read
    // from this stream before.
    EXPECT_EQ(servers.readAllStandardError(), "");
}

TEST(Desktop, WithoutAKeyServiceTheKeyIsAnOwnerOnlyFile) {
    // Never the developer's own key ring.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    const LogCapture log("DBus");
    const QTemporaryDir directory;
    SystemKeyStore keys(directory.path());
    std::optional<WriteResult> saved;
    const auto save = [&] {
        // Without the reset, the result of an earlier save would end the wait at once.
        saved.reset();
        keys.save("the key", [&](WriteResult result) { saved = result; });
        return QTest::qWaitFor([&] { return saved.has_value(); }, 30'000);
    };
    {
        const FullDisk full;
        ASSERT_TRUE(save());
    }
    EXPECT_EQ(*saved, WriteResult::NoRoom) << "on a full disk";
    EXPECT_FALSE(QFile::exists(directory.filePath("storage.key"))) << "an empty key would seal files for nobody";

    ASSERT_TRUE(save());
    EXPECT_EQ(*saved, WriteResult::Written);

    QByteArray loaded;
    // The key is checked without any wait, so this relies on the callback running before load
    // returns.
    keys.load([&](KeyStore::Status, const QByteArray& key) { loaded = key; });
    EXPECT_EQ(loaded, "the key");
    EXPECT_EQ(QFile::permissions(directory.filePath("storage.key")) & (QFile::ReadGroup | QFile::ReadOther), 0);
}
