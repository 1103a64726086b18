/*
 * Plays a long random mix of touches, keys, pauses and lost connections, and checks that the
 * client always offers a way on and that the sandbox has no errors to report. Each start follows
 * one route to a screen and makes its moves from there, with a quick check for a dead end after
 * every move and a full check after every tenth. A fixed test at the end covers the back key on
 * the popup of a lost connection.
 */
#include "Rough.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr int STARTS = 2;
constexpr int MOVES_A_START = 150;
constexpr int MOVES_A_CHECK = 10;

struct RoughHands : Rough {
    /// A lobby or a table without a server behind it looks alive, but leads nowhere.
    bool isStranded() {
        const bool playing = Root::isCurrent(StateId::LobbyState) || Root::isCurrent(StateId::RoomState);
        const auto isInARoom = [this](const QString& id) { return sandbox().roomOf(id) != 0; };
        // An open popup counts as a way on. With no players at all none_of is true, so a lobby
        // without a connected player is stranded.
        return playing && !PopupManager::getInstance().topmost() &&
               std::ranges::none_of(sandbox().playerIds(), isInARoom);
    }

    void doSomething() {
        // Out of 100 moves about 65 are touches, 15 head for a hand, 5 go back, 3 type, 5 leave
        // the app, 1 loses the connection and 6 just wait.
        const int dice = pick(100);
        if (dice < 65) {
            touchSomething();
        } else if (dice < 80) {
            headForAHand();
        } else if (dice < 85) {
            drive("key back");
        } else if (dice < 88) {
            drive("type 4<b>&x\nkey enter");
        } else if (dice < 93) {
            drive("background");
            driver().advance(pick(4) == 0 ? pick(30'000) : pick(2000));
            drive("foreground");
        } else if (dice < 94) {
            drive(pick(3) == 0 ? R"(push ["nUL","1"])" : "drop");
        } else {
            driver().advance(pick(8000));
            driver().draw();
        }
        // A third of the moves leave no time, so the next one lands while the last is still being
        // worked out.
        driver().advance(pick(3) == 0 ? 0 : pick(700));
    }
};

} // namespace

TEST_P(RoughHands, BreakNothingAndSendNothingWrong) {
    for (const Route& route : someRoutes(STARTS)) {
        startOver(GetParam());
        SCOPED_TRACE(route.screen.toStdString());
        drive(route.approach + route.lastSteps);
        for (int move = 1; move <= MOVES_A_START; ++move) {
            doSomething();
            // Backing out of the app is allowed; it has to run again before the checks below look
            // at it.
            if (simulator().device().exited)
                launch();
            if (move % MOVES_A_CHECK == 0)
                expectAlive();
            ASSERT_FALSE(isStranded()) << "after move " << move;
        }
        EXPECT_THAT(sandbox().takeErrors(), testing::IsEmpty());
    }
}

TEST_F(Journey, TheBackKeyLeadsNoWayAroundALostConnection) {
    for (const QString loss : {"drop", R"(push ["nUL","1"])"}) {
        prepare();
        signIn();
        drive("tap PLAY NOW\nwait #leaveButton\n" + loss + "\nwait Reconnect\nkey back\nadvance 700");
        EXPECT_TRUE(sees("Reconnect")) << loss.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Area, RoughHands, EVERY_AREA);
