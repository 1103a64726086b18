#include "bench/client/Frames.h"
#include "bench/client/Player.h"
#include "bench/client/Resident.h"
#include "bench/client/Sound.h"
#include "bench/client/WorkMeter.h"
#include "sandbox/accounts/Account.h"
#include "services/ServerTidewire.h"
#include "ui/Root.h"

#include <QQmlEngine>
#include <QTemporaryDir>

#include <algorithm>
#include <iostream>

#include <malloc.h>

namespace bench {
namespace {

constexpr int VISITS = 50;
constexpr int HANDS_A_VISIT = 20;
/// The renderer's pool of batches and the glyph caches fill over the first sixty-odd visits, about 50 KiB a visit,
/// and then stay as they are. The warm-up goes on until the least reading of the last stretch of this many visits, of
/// the heap and of resident memory alike, is within a page a visit of the least reading of the stretch before. The
/// least, since resident memory moves by a hundred KiB either way from one reading to the next.
constexpr int SETTLING_VISITS = 12;
constexpr double SETTLED_KIB_A_VISIT = 4;
constexpr int MOST_WARM_UP_VISITS = 150;
constexpr double GROWTH_BUDGET_MIB = 2;
constexpr qint64 ENDLESS_BANK = 100'000'000;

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

/// The engine that made the looks now on the stage.
QQmlEngine* engineOf(const QSet<QObject*>& objects) {
    for (QObject* object : objects) {
        if (QQmlEngine* engine = qmlEngine(object))
            return engine;
    }
    return nullptr;
}

/// On an empty stage, since no two lobbies show the same rows. The frame without the last screen hands its pictures
/// back to the texture cache, which lets them go a moment later; the renderer frees their memory only in the frame
/// after that, which a still stage never asks for, so the reading asks for one. Garbage that the script engine would
/// collect whenever it pleases is collected first, so that the reading tells only what is alive.
Usage usageAtRest(Player& player) {
    QSet<QObject*> shown;
    gather(&Root::Instance(), shown);
    QQmlEngine* engine = engineOf(shown);
    Root::switchState(StateId::None);
    player.advance(5000);
    player.draw();
    if (engine)
        engine->collectGarbage();
    player.advance(5000);
    player.simulator().window().update();
    player.advance(1);
    player.draw();
    QSet<QObject*> objects;
    gather(&Root::Instance(), objects);
    malloc_trim(0);
    const auto heap = mallinfo2();
    const Usage usage{objects.size(), static_cast<double>(heap.uordblks + heap.hblkhd) / MIB, residentMiB()};
    Root::switchState(StateId::LobbyState);
    return usage;
}

/// Within each visit, by the number of the hand played there.
constexpr int SITTING_OUT_HAND = 7;
constexpr int CHATTING_HAND = 13;
/// Between looks at the stage for a turn, which cost far more than a frame.
constexpr qint64 LOOK_EVERY_MS = 100;
/// While something moves, the soak draws a frame this often: whatever is shown for a quarter of a second is drawn.
/// Every frame, rasterised on the processor here, would make a soak take some hours.
constexpr qint64 FRAME_EVERY_MS = 250;

/// Sits at the table, plays twenty hands there, sitting out once and chatting once, and leaves.
void visit(Player& player) {
    player.join(Player::TABLE_WITH_A_SEAT);
    // The dealer seats nobody who was dealt into the hand being played, or the last one, until the next has begun.
    const sandbox::Table& table = player.table(Player::TABLE_WITH_A_SEAT);
    const int joinedIn = table.snapshot().handNumber;
    if (!player.advanceUntil([&] { return table.snapshot().handNumber > joinedIn; }))
        throw sim::DriveError("The table dealt no hand.");
    player.sitDown(true);
    const int me = ServerTidewire::Instance().getMyUserId();
    const int first = table.snapshot().handNumber;
    bool satOut = false;
    bool chatted = false;
    for (int turn = 0, hand = 0; hand <= HANDS_A_VISIT; hand = table.snapshot().handNumber - first) {
        if (table.snapshot().turnUser == me && player.playTurn(turn)) {
            ++turn;
        } else if (!satOut && hand >= SITTING_OUT_HAND) {
            player.sitOutAndIn();
            satOut = true;
        } else if (!chatted && hand >= CHATTING_HAND) {
            player.openAndCloseChat();
            chatted = true;
        } else {
            player.advance(LOOK_EVERY_MS);
        }
    }
    player.leaveTable();
    player.advance(1000);
    player.takeSent();
}

} // namespace

/// Visits the table until memory at rest stops growing, and gives each reading, the first before any visit.
QList<Usage> warmUp(Player& player) {
    QList<Usage> usage = {usageAtRest(player)};
    const auto least = [&usage](qsizetype from, double Usage::*figure) {
        return std::ranges::min(usage.sliced(from, SETTLING_VISITS), {}, figure).*figure;
    };
    const auto settled = [&] {
        const qsizetype visits = usage.size() - 1;
        if (visits < 2 * SETTLING_VISITS)
            return false;
        const qsizetype last = usage.size() - SETTLING_VISITS;
        const qsizetype before = last - SETTLING_VISITS;
        const double mostKiB = SETTLING_VISITS * SETTLED_KIB_A_VISIT;
        return (least(last, &Usage::heapMiB) - least(before, &Usage::heapMiB)) * 1024 < mostKiB &&
               (least(last, &Usage::residentMiB) - least(before, &Usage::residentMiB)) * 1024 < mostKiB;
    };
    while (usage.size() <= MOST_WARM_UP_VISITS && !settled()) {
        visit(player);
        usage << usageAtRest(player);
    }
    return usage;
}

void measureGrowth(Report& report) {
    const QTemporaryDir data;
    CountingAudio audio;
    Player player({.dataDir = data.path(), .bonuses = false}, &audio);
    player.signUp();
    player.drawWhileMoving(FRAME_EVERY_MS);
    sandbox::Sandbox& servers = *player.simulator().sandbox();
    // Kept on top from a bank that never runs dry, the player never has to buy in again.
    servers.account(servers.playerIds().last())->chips = ENDLESS_BANK;
    leaveOneSeat(player.table(Player::TABLE_WITH_A_SEAT));
    const WorkMeter withoutRasterising(player);
    const QList<Usage> warmUpUsage = warmUp(player);
    report.add("visits until memory settles", static_cast<double>(warmUpUsage.size() - 1), MOST_WARM_UP_VISITS - 1, "",
               QString("under %1 KiB a visit over %2 visits").arg(SETTLED_KIB_A_VISIT).arg(SETTLING_VISITS));

    // Taken, like the reading after, straight after a visit.
    const Usage before = warmUpUsage.last();
    for (int i = 0; i < VISITS; ++i)
        visit(player);
    const Usage after = usageAtRest(player);

    const QString run = QString("%1 hands in %2 visits").arg(VISITS * HANDS_A_VISIT).arg(VISITS);
    report.add("items left alive", static_cast<double>(after.items - before.items), 0, "", run);
    report.add("growth of the heap", after.heapMiB - before.heapMiB, GROWTH_BUDGET_MIB, "MiB", "sandbox included");
    report.add("growth of resident memory", after.residentMiB - before.residentMiB, GROWTH_BUDGET_MIB, "MiB",
               "sandbox included");
    audio.checkHeard();
    std::cout << "       the soak played " << audio.played() << " sounds through " << audio.voices() << " voices"
              << std::endl;
}

} // namespace bench
