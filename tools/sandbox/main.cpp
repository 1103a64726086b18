/*
 * Runs the sandbox servers as a console program until Ctrl+C or termination. The command line
 * becomes the options, the servers start from them, and a timer then moves their clock along with
 * real time, prints the errors they gathered and looks for a stop signal. Failures thrown as
 * std::runtime_error during startup, such as a bad option or a busy port, end the program with
 * exit code 1.
 */
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <limits>

namespace {

constexpr int tickMs = 20;

template <class T>
T number(const QCommandLineParser& parser, const QString& option) {
    // Text that is no whole number clears ok; the limit of T is checked apart, so 70000 fails as a
    // quint16.
    bool ok = false;
    const quint64 value = parser.value(option).toULongLong(&ok);
    if (!ok || value > std::numeric_limits<T>::max())
        throw std::runtime_error("--" + option.toStdString() + " needs a whole number in its range");
    return static_cast<T>(value);
}

sandbox::Options readOptions() {
    QCommandLineParser parser;
    parser.setApplicationDescription("A game server and a web server for Velmar Poker on this computer.");
    parser.addHelpOption();
    parser.addOptions({{"seed", "The same seed deals the same cards.", "N", "1"},
                       {"data", "Keep the accounts in this folder.", "DIR"},
                       {"game-port", "The game server's port.", "PORT", "9339"},
                       {"web-port", "The web server's port.", "PORT", "9380"}});
    parser.process(QCoreApplication::arguments());
    return {.gamePort = number<quint16>(parser, "game-port"),
            .webPort = number<quint16>(parser, "web-port"),
            .dataDir = parser.value("data"),
            .picturesDir = QCoreApplication::applicationDirPath() + "/sandbox-pictures",
            .seed = number<quint64>(parser, "seed"),
            .loginHash = LOGIN_HASH,
            .xorKey = XOR_KEY};
}

/// Holds back Ctrl+C and termination until the next tick, so that chips on a table still return to their banks.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&_stops);
        sigaddset(&_stops, SIGINT);
        sigaddset(&_stops, SIGTERM);
        sigprocmask(SIG_BLOCK, &_stops, nullptr);
    }

    [[nodiscard]] bool arrived() const {
        const timespec noWait{};
        // Does not wait: it takes one pending signal off the queue and gives its number, or gives
        // -1 when there is none.
        return sigtimedwait(&_stops, nullptr, &noWait) > 0;
    }

private:
    sigset_t _stops{};
};

} // namespace

int main(int argc, char** argv) try {
    // Comes first, so that threads started later inherit the blocked signals.
    const StopSignals stop;
    const QCoreApplication app(argc, argv);
    sandbox::Sandbox servers(readOptions());
    QTextStream(stdout) << "Game server on port " << servers.gamePort() << ", web server at " << servers.baseUrl()
                        << Qt::endl;

    QElapsedTimer clock;
    clock.start();
    QTimer ticker;
    ticker.callOnTimeout([&, start = servers.now()] {
        // Advances by the gap between real and sandbox time rather than by tickMs, so a late tick
        // catches up: with start at 1000, 65 ms elapsed and now() at 1040, it advances 25.
        servers.advance(start + clock.elapsed() - servers.now());
        for (const QString& error : servers.takeErrors())
            QTextStream(stderr) << "error: " << error << Qt::endl;
        if (stop.arrived())
            QCoreApplication::quit();
    });
    ticker.start(tickMs);
    return QCoreApplication::exec();
} catch (const std::runtime_error& failure) {
    QTextStream(stderr) << "velmar-sandbox: " << failure.what() << Qt::endl;
    return 1;
}
