/*
 * Turns one line of text into a call on the Driver. runCommand strips an optional leading "try",
 * splits the rest at the first space, looks the first word up in a table and hands the handler a
 * Run with the driver, the argument, a time limit and room for output. Handlers report trouble by
 * throwing DriveError, through Run::fail or from the driver itself. Nothing is kept here between
 * lines: what one command leaves for the next lives in the driver and its simulator.
 */
#include "sim/drive/Script.h"

#include "core/Convert.h"
#include "sim/drive/Driver.h"
#include "sim/drive/Overlaps.h"
#include "sim/drive/Sight.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QSaveFile>

namespace sim {
namespace {

// Simulated time, not real. The driver looks every 48 ms, so a target that never comes is given up
// after 63 steps, at 3024 ms.
constexpr qint64 TRY_MS = 3000;

/// One command under way.
struct Run {
    Driver& driver;
    QString argument;
    // Only wait, tap and drag heed this.
    qint64 limitMs;
    QStringList output{};

    [[noreturn]] void fail(const QString& why) const {
        throw DriveError(why + " On the screen:\n" + driver.texts().join(u'\n'));
    }
    [[nodiscard]] SimulatedDevice& device() const { return driver.simulator().device(); }
    [[nodiscard]] sandbox::Sandbox& sandbox() const {
        // Asks about the game server rather than for a null sandbox, because a sandbox also exists
        // when only the web server is built in.
        if (driver.simulator().usesOtherGameServer())
            fail("This needs the built-in sandbox.");
        return *driver.simulator().sandbox();
    }
};

void drag(Run& run) {
    const auto from = Sight::pointAt(run.argument.section(u' ', 0, 0));
    const auto to = Sight::pointAt(run.argument.section(u' ', 1).trimmed());
    if (!from || !to)
        run.fail("drag takes X,Y X,Y.");
    // A fixed point stands still by the second look, so this really waits until the stage takes
    // touches.
    run.driver.reach("@0,0", run.limitMs);
    run.driver.drag(*from, *to);
}

void key(Run& run) {
    static const QHash<QString, Qt::Key> keys = {
        {"enter", Qt::Key_Return}, {"back", Qt::Key_Back}, {"backspace", Qt::Key_Backspace}};
    if (!keys.contains(run.argument))
        run.fail("key takes enter, back or backspace.");
    run.driver.key(keys[run.argument]);
}

void advance(Run& run) {
    if (!Convert::isDigits(run.argument))
        run.fail("advance takes milliseconds.");
    run.driver.advance(Convert::toInt(run.argument));
}

void push(Run& run) {
    // Text that does not parse gives a null document, which is no array either, so both mistakes
    // end in the same failure.
    const QJsonDocument message = QJsonDocument::fromJson(run.argument.toUtf8());
    if (!message.isArray())
        run.fail("push takes a JSON list of texts.");
    run.sandbox().push(message.toVariant().toStringList());
}

void texts(Run& run) {
    for (const QString& text : run.driver.texts())
        run.output << Sight::quoted(text);
}

/// Replaces the file named by the argument with the whole content, or fails and leaves no file of its own.
void writeFile(Run& run, const QByteArray& content) {
    QSaveFile file(run.argument);
    // Unbuffered, so that a disk that is full says so here rather than at a flush that the commit does not hear of.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(content) != content.size() ||
        file.error() != QFileDevice::NoError || !file.commit())
        run.fail("Cannot write " + run.argument + u'.');
}

/// With a file, the lines go there in place of the output.
void print(Run& run, const QStringList& lines) {
    // Without lines the file is still written, but empty, so that no earlier result stays behind
    // in it.
    if (run.argument.isEmpty())
        run.output << lines;
    else
        writeFile(run, lines.isEmpty() ? QByteArray() : (lines.join(u'\n') + u'\n').toUtf8());
}

void sizes(Run& run) {
    QStringList lines;
    for (const auto& [pixels, text] : run.driver.sizedTexts())
        lines << Convert::toText(pixels) + u' ' + Sight::quoted(text);
    print(run, lines);
}

void overlaps(Run& run) {
    // Sight reads the stage as it is built and does not settle first, unlike the driver's own
    // texts().
    run.driver.settle();
    print(run, illegibleTexts(Sight(), run.driver.simulator().window()));
}

void sent(Run& run) {
    // Taking empties the driver's list, so a frame is printed once.
    for (const QJsonObject& frame : run.driver.takeSent())
        run.output << QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
}

// Encoded whole before a byte is written: an encoder that writes as it goes leaves a cut picture on a full disk.
void shot(Run& run) {
    QByteArray picture;
    QBuffer buffer(&picture);
    if (!buffer.open(QIODevice::WriteOnly) || !run.driver.shot().save(&buffer, "png"))
        run.fail("Cannot encode the picture.");
    writeFile(run, picture);
}

using Command = void (*)(Run&);

/// The app store turns the next purchase down.
void refuse(Run& run) {
    run.driver.simulator().store.nextPurchases << StandInStore::Purchase::Refused;
}

Command commandNamed(const QString& name) {
    static const QHash<QString, Command> commands = {
        {"wait", [](Run& run) { run.driver.wait(run.argument, run.limitMs); }},
        {"tap", [](Run& run) { run.driver.tap(run.argument, run.limitMs); }},
        {"drag", drag},
        {"type", [](Run& run) { run.driver.type(run.argument); }},
        {"key", key},
        {"advance", advance},
        {"background", [](Run& run) { emit run.device().deactivated(); }},
        {"foreground", [](Run& run) { emit run.device().activated(); }},
        {"lose-context", [](Run& run) { run.driver.loseGpuContext(); }},
        {"link", [](Run& run) { run.device().invoke({run.argument}); }},
        {"push", push},
        {"drop", [](Run& run) { run.sandbox().drop(); }},
        {"refuse", refuse},
        {"texts", texts},
        {"sizes", sizes},
        {"overlaps", overlaps},
        {"sent", sent},
        {"shot", shot},
    };
    // An unknown name gives a null pointer, which the caller must check.
    return commands.value(name);
}

} // namespace

QStringList runCommand(Driver& driver, const QString& line) {
    QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith("//"))
        return {};
    const bool onlyTry = text.startsWith("try ");
    if (onlyTry)
        text = text.section(u' ', 1).trimmed();

    // "try wait Game over" gives the argument "Game over" and a limit of 3000 ms. Only the first
    // space splits, so later ones stay in the argument.
    Run run{driver, text.section(u' ', 1), onlyTry ? TRY_MS : Driver::PATIENCE_MS};
    const Command command = commandNamed(text.section(u' ', 0, 0));
    // Checked outside the try block, so a misspelt command fails even after "try".
    if (!command)
        run.fail("Unknown command: " + text + u'.');
    try {
        command(run);
    } catch (const DriveError&) {
        // Wrong arguments are swallowed here too, not just targets that never came.
        if (!onlyTry)
            throw;
    }
    // Needed because handlers such as background only emit a signal; what that sets off is served
    // before the next line runs.
    driver.settle();
    return run.output;
}

} // namespace sim
