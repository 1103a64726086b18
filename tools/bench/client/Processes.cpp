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
/// Above the floor, when the window is drawn with OpenGL. Here that runs on the processor, which then holds what a
/// device keeps in its GPU's memory: textures, compiled programs, the driver's own working memory.
constexpr double GPU_MEMORY_BUDGET_MIB = 52;
/// Above the floor, when nothing in the process draws with OpenGL: the nearest this machine comes to a phone.
constexpr double SOFTWARE_MEMORY_BUDGET_MIB = 26;
constexpr qint64 WATCH_MS = 9000;
constexpr int WARM_UP_RUNS = 2;
/// Runs each client at a full table under this command, such as a profiler.
constexpr char WRAPPER[] = "VELMAR_BENCH_WRAPPER";

struct Outcome {
    double ms;
    double residentMiB;
};

/// Runs a program up to the first line that is a number, keeping the sandbox going meanwhile.
Outcome run(const QString& program, const QStringList& arguments, sandbox::Sandbox& servers,
            const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    std::optional<double> figure;
    QObject::connect(&process, &QProcess::readyRead, &loop, [&] {
        while (!figure && process.canReadLine()) {
            bool number = false;
            if (const double value = process.readLine().trimmed().toDouble(&number); number)
                figure = value;
        }
        if (figure)
            loop.quit();
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    QTimer ticker;
    ticker.callOnTimeout([&, start = servers.now()] { servers.advance(start + clock.elapsed() - servers.now()); });
    ticker.start(sim::Driver::FRAME_MS);

    // A profiler may run the client, as in VELMAR_BENCH_WRAPPER=heaptrack.
    QStringList command =
        QProcess::splitCommand(arguments.value(0) == "--full-table" ? environment.value(WRAPPER) : "");
    command << program << arguments;
    clock.start();
    process.start(command.takeFirst(), command);
    loop.exec();
    const Outcome outcome{static_cast<double>(clock.nsecsElapsed()) / 1e6, figure.value_or(0)};
    process.waitForFinished(-1);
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

    // Compiled shaders are kept on disk by Qt and by the driver, and a process that finds them there holds less
    // than one that compiles them. So the bench brings caches of its own and fills them before it counts.
    const QTemporaryDir caches;
    QProcessEnvironment gpu = QProcessEnvironment::systemEnvironment();
    gpu.insert("XDG_CACHE_HOME", caches.path());
    for (const char* elsewhere : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE"})
        gpu.remove(elsewhere);
    QProcessEnvironment software = gpu;
    software.insert("QT_QUICK_BACKEND", "software");

    int runs = 0;
    const auto client = [&](const QString& job, const QProcessEnvironment& environment) {
        // A client of its own for each run, since the first start signs up.
        const QString storage = data.filePath(QString("client-%1").arg(++runs));
        return run(QCoreApplication::applicationFilePath(),
                   {job, storage, QString("127.0.0.1:%1").arg(servers.gamePort()), servers.baseUrl()}, servers,
                   environment);
    };
    const auto floor = [&](const QProcessEnvironment& environment) {
        return run(QCoreApplication::applicationDirPath() + "/velmar-bench-floor", {}, servers, environment);
    };

    QList<double> floorMs;
    QList<double> floorMiB;
    QList<double> clientMs;
    for (int i = 0; i < START_RUNS; ++i) {
        const Outcome empty = floor(gpu);
        floorMs << empty.ms;
        floorMiB << empty.residentMiB;
        clientMs << client("--first-frame", gpu).ms;
    }
    const double startFloor = percentile(floorMs, 50);
    report.add("process start to first frame", percentile(clientMs, 50), START_BUDGET_FACTOR * startFloor, "ms",
               QString::asprintf("floor %.2f; medians of %d", startFloor, START_RUNS));

    // The first run fills Qt's cache of linked programs; the second, loading those, fills the driver's cache of the
    // code it makes of them. Only after both does a run compile nothing.
    for (int i = 0; i < WARM_UP_RUNS; ++i)
        std::ignore = client("--full-table", gpu);
    const double gpuFloor = percentile(floorMiB, 50);
    report.add("resident memory at a full nine-seat table", client("--full-table", gpu).residentMiB,
               gpuFloor + GPU_MEMORY_BUDGET_MIB, "MiB", QString::asprintf("floor %.2f; OpenGL on llvmpipe", gpuFloor));

    const double softwareFloor = floor(software).residentMiB;
    report.add("the same without OpenGL in the process", client("--full-table", software).residentMiB,
               softwareFloor + SOFTWARE_MEMORY_BUDGET_MIB, "MiB",
               QString::asprintf("floor %.2f; the software renderer", softwareFloor));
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
    // Then an ordinary end, so that the driver finishes the cache writes it does in the background.
    std::cout << residentMiB() << std::endl;
    keepMemoryMap("full-table");
    // A heap profiler then counts as leaked what was alive at the figure.
    if (qEnvironmentVariableIsSet(WRAPPER))
        std::_Exit(0);
    return 0;
}

} // namespace bench
