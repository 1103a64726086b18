#include "bench/client/Frames.h"
#include "bench/client/Player.h"
#include "bench/client/Resident.h"
#include "bench/client/WorkMeter.h"
#include "ui/Root.h"

#include <QTemporaryDir>

#include <malloc.h>

namespace bench {
namespace {

constexpr int VISITS = 50;
constexpr int HANDS_A_VISIT = 20;
/// The caches (cards, glyphs, the renderer's buffers) fill over the first few dozen visits, in steps with still
/// stretches between them. The warm-up goes on until both the heap and resident memory have grown by less than a
/// page a visit over this many visits in a row.
constexpr int SETTLING_VISITS = 10;
constexpr double SETTLED_KIB_A_VISIT = 4;
constexpr int MOST_WARM_UP_VISITS = 120;
constexpr double GROWTH_BUDGET_MIB = 2;

/// Everything under the stage, whether it is drawn there or only owned by something that is.
void gather(QObject* object, QSet<QObject*>& found) {
    if (found.contains(object))
        return;
    found << object;
    for (QObject* child : object->children())
        gather(child, found);
    if (const auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            gather(child, found);
    }
}

struct Usage {
    qsizetype items;
    double heapMiB;
    double residentMiB;
};

/// On an empty stage, since no two lobbies show the same rows.
Usage usageAtRest(Player& player) {
    Root::switchState(StateId::None);
    player.advance(5000);
    player.draw();
    QSet<QObject*> objects;
    gather(&Root::Instance(), objects);
    malloc_trim(0);
    const auto heap = mallinfo2();
    const Usage usage{objects.size(), static_cast<double>(heap.uordblks + heap.hblkhd) / MIB, residentMiB()};
    Root::switchState(StateId::LobbyState);
    return usage;
}

void visit(Player& player) {
    player.join(Player::FULL_TABLE);
    const sandbox::Table& table = player.table(Player::FULL_TABLE);
    for (const int last = table.snapshot().handNumber + HANDS_A_VISIT; table.snapshot().handNumber <= last;) {
        player.advance(1000);
        player.draw();
    }
    player.leave();
    player.advance(1000);
    player.draw();
    player.takeSent();
}

} // namespace

/// Visits the table until memory at rest stops growing, and tells how many visits that took.
int warmUp(Player& player) {
    QList<Usage> usage = {usageAtRest(player)};
    const auto settled = [&usage] {
        const qsizetype visits = usage.size() - 1;
        if (visits < SETTLING_VISITS)
            return false;
        const Usage& then = usage[visits - SETTLING_VISITS];
        const double mostKiB = SETTLING_VISITS * SETTLED_KIB_A_VISIT;
        return (usage.last().heapMiB - then.heapMiB) * 1024 < mostKiB &&
               (usage.last().residentMiB - then.residentMiB) * 1024 < mostKiB;
    };
    while (usage.size() <= MOST_WARM_UP_VISITS && !settled()) {
        visit(player);
        usage << usageAtRest(player);
    }
    return static_cast<int>(usage.size() - 1);
}

void measureGrowth(Report& report) {
    const QTemporaryDir data;
    Player player({.dataDir = data.path(), .bonuses = false});
    player.signUp();
    const WorkMeter withoutRasterising(player);
    const int warmUpVisits = warmUp(player);
    report.add("visits until memory settles", warmUpVisits, MOST_WARM_UP_VISITS - 1, "",
               QString("under %1 KiB a visit over %2 visits").arg(SETTLED_KIB_A_VISIT).arg(SETTLING_VISITS));

    const Usage before = usageAtRest(player);
    for (int i = 0; i < VISITS; ++i)
        visit(player);
    const Usage after = usageAtRest(player);

    const QString run = QString("%1 hands in %2 visits").arg(VISITS * HANDS_A_VISIT).arg(VISITS);
    report.add("items left alive", static_cast<double>(after.items - before.items), 0, "", run);
    report.add("growth of the heap", after.heapMiB - before.heapMiB, GROWTH_BUDGET_MIB, "MiB", "sandbox included");
    report.add("growth of resident memory", after.residentMiB - before.residentMiB, GROWTH_BUDGET_MIB, "MiB",
               "sandbox included");
}

} // namespace bench
