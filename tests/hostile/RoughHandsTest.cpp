#include "Rough.h"

namespace {

constexpr int STARTS = 4;
constexpr int MOVES_A_START = 150;

struct RoughHands : Rough {
    void doSomething() {
        const int dice = pick(100);
        if (dice < 70) {
            touchSomething();
        } else if (dice < 82) {
            drive("key back");
        } else if (dice < 88) {
            drive("type 4<b>&x\nkey enter");
        } else if (dice < 93) {
            drive("background");
            driver().advance(pick(20'000));
            drive("foreground");
        } else if (dice < 94) {
            drive("drop");
        } else {
            driver().advance(pick(8000));
            driver().draw();
        }
        driver().advance(pick(3) == 0 ? 0 : pick(700));
    }
};

} // namespace

TEST_P(RoughHands, BreakNothingAndSendNothingWrong) {
    const QStringList ways = routes(GetParam());
    for (int start = 0; start < STARTS * length; ++start) {
        startOver(GetParam());
        drive(ways[pick(ways.size())]);
        for (int move = 0; move < MOVES_A_START; ++move) {
            doSomething();
            if (simulator().device().exited)
                launch();
        }
        expectAlive();
        EXPECT_THAT(sandbox().takeErrors(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Area, RoughHands, EVERY_AREA);
