/*
 * Reads the command line and runs the simulator in one of two ways. With `--drive`, each line of
 * standard input goes to a `Driver` as a command and its results are printed; otherwise a window
 * opens and the Qt event loop runs. Both ways pass the sandbox's errors on to standard error. A
 * `std::runtime_error` that either lets out ends in `main`, which prints it and returns 1.
 */
#include "platform/desktop/SystemAudio.h"
#include "sim/drive/Driver.h"
#include "sim/drive/QmlWarnings.h"
#include "sim/drive/Script.h"

#include <QCommandLineParser>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <iostream>

namespace {

// A simulator can be without a sandbox; the empty list then stands in and nothing is printed.
void reportSandboxErrors(sim::Simulator& simulator) {
    for (const QString& error : simulator.sandbox() ? simulator.sandbox()->takeErrors() : QStringList())
        std::cerr << "sandbox: " << error.toStdString() << '\n';
}

int drive(sim::Options options, const QString& link) {
    // A scripted run starts as a new player unless it is given data.
    const QTemporaryDir scratch;
    if (options.dataDir.isEmpty())
        options.dataDir = scratch.path();

    // A look that warns is broken, even where nothing in sight shows it yet: it ends the run as a failed command does.
    sim::QmlWarnings warnings;
    const auto failOnWarnings = [&](const QString& when) {
        if (const QStringList warned = warnings.take(); !warned.isEmpty())
            throw sim::DriveError("The looks warned " + when + ":\n" + warned.join(u'\n'));
    };
    {
        // The inner block destroys the driver before the last check, so warnings raised while it
        // closes still fail the run. `scratch` is declared outside it and so removes its directory
        // only after the driver is gone.
        sim::Driver driver(options);
        driver.launch(link);
        // The exit flag is tested before reading, so no further line is taken from standard input,
        // or waited for, once a command has ended the client.
        for (std::string line; !driver.simulator().device().exited && std::getline(std::cin, line);) {
            const QString command = QString::fromStdString(line);
            for (const QString& printed : sim::runCommand(driver, command))
                std::cout << printed.toStdString() << '\n';
            // A caller that talks over a pipe gets its answer before it must send the next
            // command, and the output is out before a warning can throw.
            std::cout.flush();
            reportSandboxErrors(driver.simulator());
            failOnWarnings("during \"" + command + '"');
        }
    }
    failOnWarnings("as the client closed");
    return 0;
}

int play(sim::Options options, const QString& link) {
    constexpr int SANDBOX_STEP_MS = 25;
    constexpr double SCREEN_SHARE = 0.9;
    if (options.dataDir.isEmpty())
        options.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/simulator";

    SystemTime time;
    SystemAudio audio;
    sim::Simulator simulator(options, time, audio);
    QTimer sandboxClock;
    // The sandbox moves by the time measured since the last tick, not by a fixed step, so a late
    // tick loses nothing.
    sandboxClock.callOnTimeout([&, last = time.elapsed()]() mutable {
        const qint64 now = time.elapsed();
        simulator.sandbox()->advance(now - std::exchange(last, now));
        reportSandboxErrors(simulator);
    });
    // The callback uses the sandbox without a check, so the timer may run only when there is one.
    if (simulator.sandbox())
        sandboxClock.start(SANDBOX_STEP_MS);

    simulator.launch(link);
    sim::SimulatedDevice* device = &simulator.device();
    QQuickWindow& window = simulator.window();
    QObject::connect(device, &sim::SimulatedDevice::browserAsked, &QDesktopServices::openUrl);
    QObject::connect(device, &sim::SimulatedDevice::exitAsked, [] { QCoreApplication::exit(); });
    QObject::connect(&window, &QWindow::windowStateChanged, device,
                     [device, hidden = false](Qt::WindowState state) mutable {
                         if (std::exchange(hidden, state == Qt::WindowMinimized) != hidden)
                             emit(hidden ? device->deactivated() : device->activated());
                     });

    // Shrinks a window that is too large and never enlarges one. With 1920 by 1040 available, the
    // room is 1728 by 936, and a window of 2048 by 1536 becomes 1248 by 936.
    const QSize room = window.screen()->availableSize() * SCREEN_SHARE;
    window.resize(window.size().scaled(window.size().boundedTo(room), Qt::KeepAspectRatio));
    window.show();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QStringList arguments(argv, argv + argc);
    QCommandLineParser parser;
    parser.setApplicationDescription("Velmar Poker on a simulated device. Esc is the back key.");
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {"device", "One of " + sim::SimulatedDevice::names().join(", ") + u'.', "NAME", "ios-phone"},
        {"data", "Where the client, the stand-ins and the sandbox keep their files.", "DIR"},
        {"seed", "Makes the sandbox repeat a run.", "N"},
        {"game", "Use another game server.", "HOST:PORT"},
        {"web", "Use another web server.", "URL"},
        {"link", "Start the game from this launch link.", "URL"},
        {"drive", "Run without a display, on commands from standard input."},
        {"show", "With --drive: draw on the display after all, with OpenGL."},
    });
    // `parse` only reports a bad command line, and needs no application object. The answer is
    // wanted this early because the process must be prepared before `QGuiApplication` is built.
    const bool understood = parser.parse(arguments);
    const bool driven = parser.isSet("drive");
    if (driven || !understood || parser.isSet("help"))
        sim::Driver::prepareProcess(parser.isSet("show") ? sim::Driver::Display::Real : sim::Driver::Display::None);
    else
        Main::prepareProcess();

    const QGuiApplication application(argc, argv);
    // Parses again, now with an application: for a command line that was not understood, this
    // prints the error and ends the process.
    parser.process(arguments);
    if (parser.isSet("help"))
        parser.showHelp();

    // Driven runs repeat by default, while each played one draws a new seed; `--seed` overrides
    // both.
    const quint64 defaultSeed = driven ? 1 : QRandomGenerator::global()->generate64();
    const sim::Options options{.device = parser.value("device"),
                               .dataDir = parser.value("data"),
                               .seed = parser.isSet("seed") ? parser.value("seed").toULongLong() : defaultSeed,
                               .game = parser.value("game"),
                               .web = parser.value("web")};
    try {
        return (driven ? drive : play)(options, parser.value("link"));
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
