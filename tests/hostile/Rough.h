#pragma once

#include "support/Journey.h"

#include <QRandomGenerator>

/// What the two seeded tests share. `VELMAR_ROUGH_SEED` picks another run and `VELMAR_ROUGH_LENGTH` multiplies its
/// length. The parameter names a script of tools/screens, which knows the way to every screen of one area.
class Rough : public Journey, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override;

    /// The commands that lead to one screen.
    struct Route {
        QString screen;
        QString approach; ///< as far as the screen before
        QString lastSteps;
    };

    /// So many routes, times the length of the run. None comes again before all have had their turn.
    [[nodiscard]] QList<Route> someRoutes(int count);
    /// A fresh player, where the area's script begins.
    void startOver(const QString& area, sandbox::Sandbox::FrameFilter filter = {});

    /// Mostly on a button, sometimes anywhere.
    void touchSomething();
    /// One touch towards a seat and a bet, which chance alone seldom finds.
    void headForAHand();
    /// The stage must take touches again, and offer something to touch, soon after the trouble stops.
    void expectAlive();

    [[nodiscard]] int pick(qsizetype count) { return random.bounded(static_cast<int>(count)); }

    QRandomGenerator random;
    int length = 1;
};

inline const auto EVERY_AREA =
    testing::Values("first-start", "lobby", "table", "store", "social", "signin/guest", "signin/social");
