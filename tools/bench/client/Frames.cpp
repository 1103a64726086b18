/*
 * Measures one running client and reports each figure beside its budget: frames drawn at rest,
 * work per frame, time to rebuild screens, and delay from touch to request. The same player goes
 * through four steps whose order matters, as each starts where the last one stopped. Stillness
 * joins the full table, the hand is played there, building goes back to the lobby, and touches
 * move on to a table with a seat.
 */
#include "bench/client/Frames.h"

#include "bench/client/Player.h"
#include "bench/client/Popups.h"
#include "bench/client/Sound.h"
#include "bench/client/WorkMeter.h"
#include "services/ServerTidewire.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"

#include <QTemporaryDir>

namespace bench {
namespace {

constexpr int REBUILDS = 5;
constexpr int TOUCHES = 120;

/// The median of building something again; the first time, which also loads it, does not count.
double rebuild(WorkMeter& meter, const Callback& build, const Callback& clear) {
    // Six rounds leave five samples once mid(1) drops the first. Each round clears before it
    // builds, so the last thing built stays up: the popups below open over the table that was
    // rebuilt just before.
    QList<double> samples;
    for (int i = 0; i <= REBUILDS; ++i) {
        std::ignore = meter.time(clear);
        samples << meter.time(build);
    }
    return percentile(samples.mid(1), 50);
}

void measureStillness(Report& report, Player& player) {
    player.advance(3000);
    report.add("frames in a still lobby", player.framesDrawnDuring(70'000), 0, "", "in 70 s");

    player.join(Player::FULL_TABLE);
    emit player.simulator().device().deactivated();
    report.add("frames in the background", player.framesDrawnDuring(30'000), 0, "", "in 30 s at a table");
    // The next step plays on at this table, so the app has to be in the foreground again.
    emit player.simulator().device().activated();
}

void measureHand(Report& report, Player& player, WorkMeter& meter) {
    sandbox::Table& table = player.table(Player::FULL_TABLE);
    const auto playUntil = [&](int hand, const Callback& step) {
        while (table.snapshot().handNumber < hand)
            step();
    };
    // Nobody folds, so every card and marker is in play. The first such hand warms the caches.
    table.setBotStyle(sandbox::BotStyle::AlwaysCall);
    // Skips the hand under way, which began in the old style. At hand 7 this gives 9: the rest of
    // 7 and all of 8 warm up, then 9 is measured frame by frame until 10 begins.
    const int hand = table.snapshot().handNumber + 2;
    playUntil(hand, [&] { std::ignore = meter.time([&] { player.advance(500); }); });

    QList<double> work;
    int drawCalls = 0;
    playUntil(hand + 1, [&] {
        work << meter.time([&] { player.advance(Player::FRAME_MS); });
        drawCalls = std::max(drawCalls, meter.drawCalls());
    });
    report.add(
        "work per frame in a nine-seat hand, p99", percentile(work, 99), 2, "ms",
        QString::asprintf("median %.2f, worst %.2f of %lld", percentile(work, 50), percentile(work, 100), work.size()));
    report.add("draw calls at that table", drawCalls, 40, "", "the most in any frame");
}

void measureBuilding(Report& report, Player& player, WorkMeter& meter) {
    const auto state = [&](StateId id) {
        // Settles and draws the empty stage, so that work left over from the old state is not
        // charged to the build that follows.
        const auto leave = [&] {
            Root::switchState(StateId::None);
            player.settle();
            player.draw();
        };
        return rebuild(meter, std::bind_front(Root::switchState, id), leave);
    };
    report.add("building the table again", state(StateId::RoomState), 50, "ms");

    std::pair<double, QString> slowest;
    for (const auto& [name, make] : everyPopup()) {
        PopupManager& popups = PopupManager::getInstance();
        const auto open = [&, &make = make] { popups.add(make(), false, false); };
        // Pairs compare by time first, so the name travels with its time: 4.5 ms for one popup
        // replaces 3.0 for another.
        slowest = std::max(slowest, {rebuild(meter, open, [&] { popups.clearAll(); }), name});
    }
    report.add("building a popup again", slowest.first, 16, "ms", "the slowest: " + slowest.second);

    player.leave();
    report.add("building the lobby again", state(StateId::LobbyState), 50, "ms");
}

/// Times from a finger's lift reaching the window to the first frame written after it.
class TouchWatch : public QObject {
public:
    explicit TouchWatch(QWindow& window) {
        window.installEventFilter(this);
        // A frame here is a message to the server, not a drawn picture. Those whose cmd is aBR are
        // timed from the latest lift, and 750,000 ns become 0.75 ms.
        connect(&ServerTidewire::Instance(), &ServerTidewire::frameSent, this, [this](const QJsonObject& frame) {
            if (frame["cmd"] == "aBR")
                samples << static_cast<double>(_sinceLift.nsecsElapsed()) / 1e6;
        });
    }

    QList<double> samples;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::TouchEnd)
            _sinceLift.start();
        // The event must go on to the window, or the touch would have no effect and no request
        // would follow.
        return false;
    }

private:
    QElapsedTimer _sinceLift;
};

void measureTouches(Report& report, Player& player) {
    player.table(Player::TABLE_WITH_A_SEAT).setBotStyle(sandbox::BotStyle::AlwaysCall);
    player.join(Player::TABLE_WITH_A_SEAT);
    player.sitDown();
    const TouchWatch watch(player.simulator().window());
    constexpr qint64 HOUR_MS = 3'600'000;
    // Ends at 120 samples or after an hour on the player's clock, whichever comes first, so the
    // report's note tells how many were taken.
    for (const qint64 end = player.now() + HOUR_MS; watch.samples.size() < TOUCHES && player.now() < end;) {
        if (!player.actIfAsked())
            player.advance(1000);
    }
    report.add("touch released to request written, p99", percentile(watch.samples, 99), 1, "ms",
               QString::asprintf("median %.2f of %lld", percentile(watch.samples, 50), watch.samples.size()));
}

} // namespace

void measureFrames(Report& report) {
    const QTemporaryDir data;
    // Declared before the player, which is given a pointer to it, so that it is destroyed after
    // the player.
    CountingAudio audio;
    Player player({.dataDir = data.path(), .bonuses = false}, &audio);
    player.signUp();
    WorkMeter meter(player);
    measureStillness(report, player);
    measureHand(report, player, meter);
    measureBuilding(report, player, meter);
    measureTouches(report, player);
    audio.checkHeard();
}

} // namespace bench
