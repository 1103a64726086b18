// Times rebuilding and sorting the room list, and fails when ten times the rooms cost more than 15 times as much.

#include "lobby/rooms/RoomColumn.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <cstdio>
#include <map>

namespace {

constexpr int FEW = 1'000;
constexpr int MANY = 10'000;
constexpr double MAX_GROWTH = 15;
/// Both sizes take turns through this many rooms in all. One small list over and over would measure a processor
/// that has learnt it by heart.
constexpr int POOL = 50'000;

Room randomRoom(int id, QRandomGenerator& random) {
    Room room{.id = id, .name = "Table " + QString::number(random.generate(), 36), .vars = {}};
    room.maxUsers = random.bounded(2, 10);
    room.userCount = random.bounded(room.maxUsers + 1);
    const int blind = 5 << random.bounded(12);
    for (const auto& [name, blinds] :
         {std::pair{"blind_small", 1}, {"blind_big", 2}, {"buyin_min", 40}, {"buyin_max", 400}})
        room.vars.set(name, QString::number(blind * blinds));
    return room;
}

QList<QList<Room>> zonesOf(qint64 size) {
    QRandomGenerator random(1);
    QList<QList<Room>> zones(POOL / size);
    for (QList<Room>& rooms : zones) {
        for (int id = 0; id < size; ++id)
            rooms << randomRoom(id, random);
    }
    return zones;
}

void rebuild(benchmark::State& state) {
    const auto zones = zonesOf(state.range());
    RoomFilter filter;
    filter.hiddenRooms = {"12", "15"};
    for (qsizetype turn = 0; state.KeepRunning(); ++turn)
        benchmark::DoNotOptimize(filter.rowsOf(zones[turn % zones.size()]));
}

void sortBy(benchmark::State& state, const QString& header) {
    const QList<RoomColumn> columns = RoomColumn::setOf("London");
    const RoomColumn& column = *std::ranges::find(columns, header, &RoomColumn::name);
    QList<QList<RoomRow>> lists;
    for (const QList<Room>& rooms : zonesOf(state.range()))
        lists << RoomFilter().rowsOf(rooms);
    for (qsizetype turn = 0; state.KeepRunning(); ++turn)
        benchmark::DoNotOptimize(column.sorted(lists.at(turn % lists.size()), true));
}

void atBothSizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(FEW)->Arg(MANY)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(5);
}

BENCHMARK(rebuild)->Apply(atBothSizes);
BENCHMARK_CAPTURE(sortBy, Name, "Name")->Apply(atBothSizes);
BENCHMARK_CAPTURE(sortBy, Stakes, "Stakes")->Apply(atBothSizes);

/// Keeps the best time of each benchmark at each size: the one that other work on the machine disturbed least.
class GrowthReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            double& best = _best[run.run_name.function_name][std::stoi(run.run_name.args)];
            best = best > 0 ? std::min(best, run.GetAdjustedCPUTime()) : run.GetAdjustedCPUTime();
        }
    }

    /// Prints the figures. False when one grows too fast.
    bool judge() {
        bool passed = true;
        for (auto& [name, times] : _best) {
            if (times.size() < 2)
                continue;
            const double growth = times[MANY] / times[FEW];
            std::printf("%-14s %d rooms %6.0f us, %d rooms %6.0f us: %4.1f times%s\n", name.c_str(), FEW, times[FEW],
                        MANY, times[MANY], growth, growth > MAX_GROWTH ? "  TOO SLOW" : "");
            passed &= growth <= MAX_GROWTH;
        }
        return passed;
    }

private:
    std::map<std::string, std::map<int, double>> _best;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.judge() ? EXIT_SUCCESS : EXIT_FAILURE;
}
