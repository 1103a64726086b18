#include "bench/client/Processes.h"

#include "bench/client/Player.h"
#include "bench/client/Resident.h"
#include "bench/client/Sound.h"
#include "bench/client/WorkMeter.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QProcess>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <iostream>
#include <string>

namespace bench {
namespace {

constexpr int START_RUNS = 9;
constexpr double START_BUDGET_FACTOR = 1.2;
/// Above the floor, when the window is drawn with OpenGL. Here that runs on the processor, which then holds what a
/// device keeps in its GPU's memory: textures, compiled programs, the driver's own working memory.
constexpr double GPU_MEMORY_BUDGET_MIB = 52;
/// Above the floor, when nothing in the process draws with OpenGL: the nearest this machine comes to a phone.
constexpr double SOFTWARE_MEMORY_BUDGET_MIB = 26;
/// Seated on their turn at the full table, on a tablet, which draws its art at 4x.
constexpr double TABLET_DRAW_CALL_BUDGET = 60;
constexpr int WARM_UP_RUNS = 2;
constexpr qint64 SETTLING_MS = 1000;
/// Runs each seated client under this command, such as a profiler.
constexpr char WRAPPER[] = "VELMAR_BENCH_WRAPPER";
/// What the seated client writes when its servers' time is to move on, followed by the milliseconds. It waits for a
/// line in answer.
constexpr char STEP[] = "step ";
/// The seated client's job.
constexpr char SEATED[] = "--seated-turn";
/// What a client writes before its figure, each followed by a number: the sounds it played, and with OpenGL the
/// draw calls of a frame of the scene it read.
constexpr char PLAYED[] = "played ";
constexpr char DRAWS[] = "draws ";
/// What the floor writes at its first frame, long before its figure: it then plays a sound and waits for its end.
constexpr char DRAWN[] = "drawn";
/// The sound that the floor plays: the table's shortest, and its commonest.
constexpr char FLOOR_SOUND[] = "/assets/sounds/deal.wav";

struct Outcome {
    double ms; ///< To the first frame, where the program says when that was, and otherwise to the figure.
    double residentMiB;
    QString point; ///< Where the game stood at the figure, for a stepped run.
    int sounds = -1;
    int drawCalls = -1;
};

/// Serves the sockets until nothing is left to do, as the driver does between frames.
void serveUntilQuiet() {
    for (int quietRounds = 0; quietRounds < 2;)
        quietRounds = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents) ? 0 : quietRounds + 1;
}

enum class Pace {
    Real,    ///< The sandbox follows the real clock.
    Stepped, ///< The client steps the sandbox, so that every run plays the same moments.
};

/// Runs a program up to the first line that is a number, keeping the sandbox going meanwhile. `describe` tells where
/// a stepped game stands when the figure comes.
Outcome run(const QString& program, const QStringList& arguments, sandbox::Sandbox& servers,
            const QProcessEnvironment& environment, Pace pace = Pace::Real,
            const std::function<QString()>& describe = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    std::optional<double> figure;
    std::optional<double> drawnMs;
    QString point;
    int sounds = -1;
    int drawCalls = -1;
    QElapsedTimer clock;
    // Stepped, the sandbox serves only when the client asks, so that its answers come at the same moment of every
    // run. What the client sent before it asked is served first, and what the sandbox sends is on its way before the
    // client hears that the step is done.
    const auto step = [&](qint64 ms) {
        serveUntilQuiet();
        if (ms > 0) {
            servers.advance(ms);
            serveUntilQuiet();
        }
        process.write("\n");
        process.waitForBytesWritten(-1);
    };
    QObject::connect(&process, &QProcess::readyRead, &loop, [&] {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            bool number = false;
            if (pace == Pace::Stepped && line.startsWith(STEP)) {
                step(line.mid(qstrlen(STEP)).toLongLong());
            } else if (line == DRAWN && !drawnMs) {
                drawnMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            } else if (line.startsWith(PLAYED)) {
                sounds = line.mid(qstrlen(PLAYED)).toInt();
            } else if (line.startsWith(DRAWS)) {
                drawCalls = line.mid(qstrlen(DRAWS)).toInt();
            } else if (const double value = line.toDouble(&number); number && !figure) {
                figure = value;
                if (describe)
                    point = describe();
                loop.quit();
            }
        }
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer ticker;
    ticker.callOnTimeout([&, start = servers.now()] { servers.advance(start + clock.elapsed() - servers.now()); });
    if (pace == Pace::Real)
        ticker.start(sim::Driver::FRAME_MS);

    // A profiler may run the client, as in VELMAR_BENCH_WRAPPER=heaptrack.
    QStringList command = QProcess::splitCommand(arguments.value(0) == SEATED ? environment.value(WRAPPER) : "");
    command << program << arguments;
    clock.start();
    process.start(command.takeFirst(), command);
    if (pace == Pace::Stepped) {
        // Served to its end, since whatever the client does after the figure steps the servers too.
        while (process.waitForReadyRead(-1)) {
        }
    } else {
        loop.exec();
    }
    const Outcome outcome{drawnMs.value_or(static_cast<double>(clock.nsecsElapsed()) / 1e6), figure.value_or(0), point,
                          sounds, drawCalls};
    process.waitForFinished(-1);
    if (outcome.residentMiB <= 0)
        throw std::runtime_error(program.toStdString() + " gave no figure.");
    return outcome;
}

/// The hand, the board and the player's cards, which must be the same in every run.
QString describeTurn(const sandbox::Table& table, qint64 ms) {
    const sandbox::TableSnapshot game = table.snapshot();
    const auto player = std::ranges::find_if(game.seats, [](const auto& seat) { return seat.user >= 0 && !seat.bot; });
    if (player == game.seats.end())
        return "the player has no seat";
    const bool turn = game.turnUser == player->user;
    static const char* const phases[] = {"waiting", "pre-flop", "flop", "turn", "river", "result"};
    return QString("hand %1 %2 at %3 s: %4 of %5 seats, board [%6], cards [%7]%8")
        .arg(game.handNumber)
        .arg(phases[static_cast<int>(game.phase)])
        .arg(static_cast<double>(ms) / 1000, 0, 'f', 3)
        .arg(std::ranges::count_if(game.seats, [](const auto& seat) { return seat.user >= 0; }))
        .arg(game.seats.size())
        .arg(game.board.join(' '), player->cards.join(' '), turn ? ", the player's turn" : ", NOT the player's turn");
}

[[noreturn]] void reportAndExit() {
    std::cout << residentMiB() << std::endl;
    std::_Exit(0);
}

} // namespace

void measureProcesses(Report& report) {
    const QTemporaryDir data;
    SystemTime time;
    // Only servers are run in here; the clients are the processes that it starts.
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
    // Each seated client meets servers as new as the last one's, on the same seed, and steps their time itself.
    const auto seated = [&](const QProcessEnvironment& environment, const QString& device = sim::Options().device) {
        const QString storage = data.filePath(QString("client-%1").arg(++runs));
        sim::Simulator fresh({.dataDir = storage + "-servers", .bonuses = false}, time, audio);
        sandbox::Sandbox& game = *fresh.sandbox();
        sandbox::Table& table = *game.table(Player::TABLE_WITH_A_SEAT);
        leaveOneSeat(table);
        const qint64 start = game.now();
        const Outcome outcome =
            run(QCoreApplication::applicationFilePath(),
                {SEATED, storage, QString("127.0.0.1:%1").arg(game.gamePort()), game.baseUrl(), device}, game,
                environment, Pace::Stepped, [&] { return describeTurn(table, game.now() - start); });
        if (const QStringList errors = game.takeErrors(); !errors.isEmpty())
            throw std::runtime_error("The sandbox refused the seated client: " + errors.join("; ").toStdString());
        return outcome;
    };
    const auto floor = [&](const QProcessEnvironment& environment) {
        return run(QCoreApplication::applicationDirPath() + "/velmar-bench-floor",
                   {QCoreApplication::applicationDirPath() + FLOOR_SOUND}, servers, environment);
    };

    QList<double> floorMs;
    QList<double> floorMiB;
    QList<double> clientMs;
    int floorSounds = 0;
    for (int i = 0; i < START_RUNS; ++i) {
        const Outcome empty = floor(gpu);
        floorMs << empty.ms;
        floorMiB << empty.residentMiB;
        floorSounds = empty.sounds;
        clientMs << client("--first-frame", gpu).ms;
    }
    const double startFloor = percentile(floorMs, 50);
    report.add("process start to first frame", percentile(clientMs, 50), START_BUDGET_FACTOR * startFloor, "ms",
               QString::asprintf("floor %.2f; medians of %d", startFloor, START_RUNS));

    // The first run fills Qt's cache of linked programs; the second, loading those, fills the driver's cache of the
    // code it makes of them. Only after both does a run compile nothing.
    for (int i = 0; i < WARM_UP_RUNS; ++i)
        std::ignore = seated(gpu);
    const double gpuFloor = percentile(floorMiB, 50);
    const Outcome onGpu = seated(gpu);
    report.add("resident memory of a seated player on their turn at a full nine-seat table", onGpu.residentMiB,
               gpuFloor + GPU_MEMORY_BUDGET_MIB, "MiB", QString::asprintf("floor %.2f; OpenGL on llvmpipe", gpuFloor));

    const Outcome softwareFloor = floor(software);
    const Outcome inSoftware = seated(software);
    report.add("the same without OpenGL in the process", inSoftware.residentMiB,
               softwareFloor.residentMiB + SOFTWARE_MEMORY_BUDGET_MIB, "MiB",
               QString::asprintf("floor %.2f; the software renderer", softwareFloor.residentMiB));
    // Both lines read the same moment of the same hand, and so does every run.
    if (inSoftware.point == onGpu.point)
        std::cout << "       both read at " << qPrintable(onGpu.point) << std::endl;
    else
        std::cout << "       read at " << qPrintable(onGpu.point) << ", and without OpenGL at "
                  << qPrintable(inSoftware.point) << std::endl;
    if (inSoftware.sounds == onGpu.sounds)
        std::cout << "       the seated client played " << onGpu.sounds << " sounds";
    else
        std::cout << "       the seated client played " << onGpu.sounds << " sounds, and without OpenGL "
                  << inSoftware.sounds;
    if (softwareFloor.sounds == floorSounds)
        std::cout << "; the floor played " << floorSounds << std::endl;
    else
        std::cout << "; the floor played " << floorSounds << ", and without OpenGL " << softwareFloor.sounds
                  << std::endl;

    // The same moment on a tablet, whose larger art the shared texture holds less of.
    const Outcome onTablet = seated(gpu, "ios-tablet");
    report.add("draw calls at that table on a tablet", onTablet.drawCalls, TABLET_DRAW_CALL_BUDGET, "",
               QString::asprintf("on their turn; resident memory %.2f MiB, for the record", onTablet.residentMiB));
    if (onTablet.point != onGpu.point)
        std::cout << "       the tablet read at " << qPrintable(onTablet.point) << std::endl;
}

int runToFirstFrame(const sim::Options& options) {
    SystemTime time;
    CountingAudio audio;
    sim::Simulator simulator(options, time, audio);
    simulator.launch();
    QObject::connect(&simulator.window(), &QQuickWindow::frameSwapped, reportAndExit);
    simulator.window().show();
    return QGuiApplication::exec();
}

int runToSeatedTurn(const sim::Options& options) {
    CountingAudio audio;
    Player player(options, &audio);
    player.stepOtherServersWith([](qint64 ms) {
        std::cout << STEP << ms << std::endl;
        if (std::string done; !std::getline(std::cin, done))
            throw std::runtime_error("The bench stopped stepping the servers.");
    });
    player.drawWhileMoving();
    player.signUp();
    player.join(Player::TABLE_WITH_A_SEAT);
    player.sitDown();
    player.openAndCloseRaisePicker();
    // The picker's closing has settled, and the turn has most of its time left.
    player.advance(SETTLING_MS);
    const double resident = residentMiB();
    keepMemoryMap("seated");
    audio.checkHeard();
    std::cout << PLAYED << audio.played() << std::endl;
    // Drawn with OpenGL, the same scene is drawn once more with its draw calls counted.
    QQuickWindow& window = player.simulator().window();
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL) {
        WorkMeter meter(player);
        std::ignore = meter.time([&] { window.update(); });
        if (meter.drawCalls() == 0)
            throw std::runtime_error("The seated client drew no frame to count.");
        std::cout << DRAWS << meter.drawCalls() << std::endl;
    }
    std::cout << resident << std::endl;
    // A heap profiler then counts as leaked what was alive at the figure.
    if (qEnvironmentVariableIsSet(WRAPPER))
        std::_Exit(0);
    // Otherwise an ordinary end, so that the driver finishes the cache writes it does in the background.
    return 0;
}

} // namespace bench
