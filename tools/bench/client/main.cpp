#include "bench/client/Frames.h"
#include "bench/client/Processes.h"
#include "bench/client/Sound.h"
#include "sim/drive/Driver.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv) try {
    const QStringList arguments(argv, argv + argc);
    const QString job = arguments.value(1);
    if (job == "--first-frame") {
        Main::prepareProcess();
    } else {
        sim::Driver::prepareProcess(sim::Driver::Display::Real);
        // Measured at the table, the client loads the QML compiled into it, as the app does, rather than compiling
        // every file from its text as the driver has it do elsewhere.
        if (job == "--seated-turn")
            qunsetenv("QML_DISABLE_DISK_CACHE");
    }
    const QGuiApplication application(argc, argv);

    const sim::Options child{.device = arguments.value(5, sim::Options().device),
                             .dataDir = arguments.value(2),
                             .game = arguments.value(3),
                             .web = arguments.value(4)};
    if (job == "--first-frame")
        return bench::runToFirstFrame(child);
    if (job == "--seated-turn")
        return bench::runToSeatedTurn(child);

    if (!job.isEmpty() && job != "--soak")
        throw std::runtime_error("Usage: velmar-bench [--soak]");
    // Every client measured plays its sounds as the app does, into a server that only they play to.
    const bench::SoundServer sound;
    bench::Report report;
    if (job == "--soak") {
        bench::measureGrowth(report);
    } else {
        bench::measureProcesses(report);
        bench::measureFrames(report);
    }
    return report.exitStatus();
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
