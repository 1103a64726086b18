#pragma once

#include "support/Journey.h"

#include <QRandomGenerator>

/// What the two seeded tests share. `VELMAR_ROUGH_SEED` picks another run and `VELMAR_ROUGH_LENGTH` multiplies its
/// length. The parameter names a script of tools/screens, which knows the way to every screen of one area.
class Rough : public Journey, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override;

    /// For each screen of an area, the commands that lead there.
    [[nodiscard]] static QStringList routes(const QString& area);
    /// A fresh player, where the area's script begins.
    void startOver(const QString& area, sandbox::Sandbox::FrameFilter filter = {});

    /// Mostly on a button, sometimes anywhere.
    void touchSomething();
    /// The stage must take touches again, and show something, soon after the trouble stops.
    void expectAlive();

    [[nodiscard]] int pick(qsizetype count) { return random.bounded(static_cast<int>(count)); }

    QRandomGenerator random;
    int length = 1;
};

inline const auto EVERY_AREA = testing::Values("first-start", "lobby", "table", "store", "social");
