#include "bench/client/Processes.h"

#include "bench/client/Player.h"
#include "bench/client/Resident.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>

namespace bench {
namespace {

constexpr int START_RUNS = 9;
constexpr double START_BUDGET_FACTOR = 1.2;
constexpr double MEMORY_BUDGET_MIB = 40;
constexpr qint64 WATCH_MS = 9000;

struct Outcome {
    double ms;
    double residentMiB;
};

/// Runs a program up to its first line, keeping the sandbox going meanwhile.
Outcome run(const QString& program, const QStringList& arguments, sandbox::Sandbox& servers) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    QTimer ticker;
    ticker.callOnTimeout([&, start = servers.now()] { servers.advance(start + clock.elapsed() - servers.now()); });
    ticker.start(sim::Driver::FRAME_MS);

    clock.start();
    process.start(program, arguments);
    loop.exec();
    const Outcome outcome{static_cast<double>(clock.nsecsElapsed()) / 1e6, process.readLine().trimmed().toDouble()};
    process.waitForFinished();
    if (outcome.residentMiB <= 0)
        throw std::runtime_error(program.toStdString() + " gave no figure.");
    return outcome;
}

[[noreturn]] void reportAndExit() {
    std::cout << residentMiB() << std::endl;
    std::_Exit(0);
}

} // namespace

void measureProcesses(Report& report) {
    const QTemporaryDir data;
    SystemTime time;
    sim::SilentAudio audio;
    sim::Simulator host({.dataDir = data.filePath("host"), .bonuses = false}, time, audio);
    sandbox::Sandbox& servers = *host.sandbox();
    const auto client = [&](const QString& job) {
        return run(QCoreApplication::applicationFilePath(),
                   {job, data.filePath("client"), QString("127.0.0.1:%1").arg(servers.gamePort()), servers.baseUrl()},
                   servers);
    };

    QList<double> floorMs;
    QList<double> floorMiB;
    QList<double> clientMs;
    for (int i = 0; i < START_RUNS; ++i) {
        const Outcome floor = run(QCoreApplication::applicationDirPath() + "/velmar-bench-floor", {}, servers);
        floorMs << floor.ms;
        floorMiB << floor.residentMiB;
        clientMs << client("--first-frame").ms;
    }
    const double startFloor = percentile(floorMs, 50);
    report.add("process start to first frame", percentile(clientMs, 50), START_BUDGET_FACTOR * startFloor, "ms",
               QString::asprintf("floor %.2f; medians of %d", startFloor, START_RUNS));

    const double memoryFloor = percentile(floorMiB, 50);
    report.add("resident memory at a full nine-seat table", client("--full-table").residentMiB,
               memoryFloor + MEMORY_BUDGET_MIB, "MiB", QString::asprintf("floor %.2f", memoryFloor));
}

int runToFirstFrame(const sim::Options& options) {
    SystemTime time;
    sim::SilentAudio audio;
    sim::Simulator simulator(options, time, audio);
    simulator.launch();
    QObject::connect(&simulator.window(), &QQuickWindow::frameSwapped, reportAndExit);
    simulator.window().show();
    return QGuiApplication::exec();
}

int runToFullTable(const sim::Options& options) {
    Player player(options);
    player.signUp();
    player.join(Player::FULL_TABLE);
    for (const qint64 end = player.now() + WATCH_MS; player.now() < end; player.draw())
        player.advance(500);
    reportAndExit();
}

} // namespace bench
