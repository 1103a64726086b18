#include "Rough.h"

#include "sim/drive/Sight.h"
#include "ui/Root.h"
#include "ui/buttons/PulseButton.h"
#include "ui/text/CoreTextInput.h"

void Rough::SetUp() {
    random.seed(qEnvironmentVariableIntValue("VELMAR_ROUGH_SEED") * 1000 + qHash(QByteArray(GetParam()), 0) % 1000);
    length = std::max(1, qEnvironmentVariableIntValue("VELMAR_ROUGH_LENGTH"));
}

QStringList Rough::routes(const QString& area) {
    QFile script(SCREENS_DIR "/" + area + ".drive");
    EXPECT_TRUE(script.open(QIODevice::ReadOnly));
    QStringList routes;
    QString route;
    for (const QString& line : QString(script.readAll()).split(u'\n')) {
        if (line.startsWith("shot "))
            routes << route;
        else
            route += line + u'\n';
    }
    return routes;
}

void Rough::startOver(const QString& area, sandbox::Sandbox::FrameFilter filter) {
    std::ignore = sandbox().takeErrors();
    const bool firstStart = area == "first-start";
    prepare({.bonuses = firstStart});
    sandbox().setFrameFilter(std::move(filter));
    firstStart ? launch() : signIn();
}

void Rough::touchSomething() {
    const QSize window = simulator().window().size();
    QList<QPoint> points{{pick(window.width()), pick(window.height())}};
    const sim::Sight sight;
    for (const auto& thing : sight.things()) {
        if (qobject_cast<PulseButton*>(thing.item) || qobject_cast<CoreTextInput*>(thing.item))
            points << thing.area.center().toPoint();
    }
    QPoint point = points[pick(points.size())];
    driver().press(point);
    if (pick(8) == 0) {
        const QPoint step(pick(81) - 40, pick(81) - 40);
        for (int i = 0; i < 4; ++i)
            driver().move(point += step);
    }
    driver().release(point);
}

void Rough::expectAlive() {
    EXPECT_TRUE(driver().advanceUntil([] { return Root::Instance().takesTouches(); }, 2000));
    EXPECT_TRUE(driver().advanceUntil([this] { return !driver().texts().isEmpty(); }, 35'000));
    driver().draw();
}
