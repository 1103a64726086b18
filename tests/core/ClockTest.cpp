/*
 * Steps time by hand and checks when the two clocks call back, in what order, and what silences
 * them. `note` records each call with the elapsed milliseconds, so one list shows both order and
 * moment.
 */
#include "core/FrameClock.h"
#include "sim/standins/SteppedTime.h"
#include "support/Warnings.h"

#include <QQuickItem>

struct Clocks : testing::Test {
    sim::SteppedTime time;
    WallClock wall{time};
    FrameClock frames{wall};
    QQuickItem item;
    QStringList calls;

    Callback note(const QString& what) {
        return [this, what] { calls << what + u'@' + QString::number(time.elapsed()); };
    }
};

TEST_F(Clocks, OnlyTheFrameClockPauses) {
    frames.tween(&item, &item, 1).to("x", 100).then(note("tween"));
    wall.every(&item, 900, note("poll"));
    time.advance(400);
    EXPECT_DOUBLE_EQ(item.x(), 40);

    frames.setPaused(true);
    time.advance(1500);
    EXPECT_DOUBLE_EQ(item.x(), 40);
    frames.setPaused(false);
    // The tween had 600 ms left when it was paused at 400. It resumes at 1900 and ends at 2500,
    // within this step to 2600.
    time.advance(700);
    EXPECT_THAT(calls, testing::ElementsAre("poll@900", "poll@1800", "tween@2500"));
}

TEST_F(Clocks, NothingOutlivesItsOwnerOrAStop) {
    {
        QObject owner;
        frames.after(&owner, 0.1, note("orphan"));
        wall.once(&owner, 100, note("orphan"));
    }
    Tween victim;
    // Both calls fall due in the same frame, and the earlier one must still be able to stop the
    // later.
    frames.after(&item, 0.2, [&] { victim.stop(); });
    victim = frames.after(&item, 0.2, note("stopped in the same frame"));
    time.advance(1000);
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(Clocks, ATimelineRunsInOrderAndCanBeSkipped) {
    Timeline timeline(frames, &item);
    timeline.append(&item, 0.2).to("x", 10);
    timeline.alongside(&item, 0.5).to("y", 10).then(note("both"));
    timeline.append(&item, 0.5).to("x", 30).onStart(note("third"));
    timeline.call(note("end"));
    // The third step starts at 500, after the longer of the first two. At 756 it is about halfway
    // from 10 to 30.
    time.advance(756);
    EXPECT_NEAR(item.x(), 20, 0.5);

    timeline.finish();
    EXPECT_EQ(item.position(), QPointF(30, 10));
    EXPECT_THAT(calls, testing::ElementsAre("both@500", "third@500", "end@756"));
}

TEST_F(Clocks, ADelayedCallDoesNotWakeEveryFrame) {
    int wakes = 0;
    QObject::connect(&time, &TimeSource::woke, [&] { ++wakes; });
    frames.after(&item, 10, note("late"));
    time.advance(20'000);
    EXPECT_THAT(calls, testing::ElementsAre("late@10000"));
    // A clock that woke for every frame would wake hundreds of times in the ten seconds before the
    // call.
    EXPECT_LE(wakes, 2);
}
