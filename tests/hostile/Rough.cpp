/*
 * Cuts an area's script into routes, brings a player to where that script begins, and provides
 * random touches and a check that the client still leads somewhere. The generator is seeded in
 * SetUp and then shared by the shuffle, the choice of device and the touches, so a run repeats
 * only if the draws come in the same order. Places to touch are looked up afresh for each touch,
 * since the screen may have changed.
 */
#include "Rough.h"

#include "sim/drive/Sight.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The middle of every enabled item in sight that is of one of these classes.
QList<QPoint> middlesOf(std::initializer_list<const char*> classes) {
    QList<QPoint> points;
    const sim::Sight sight;
    for (const sim::Sight::Thing& thing : sight.things()) {
        const auto isOne = [&thing](const char* name) { return thing.item->inherits(name); };
        // Subclasses match too, because inherits looks at the whole chain of classes.
        if (thing.item->isEnabled() && std::ranges::any_of(classes, isOne))
            points << thing.area.center().toPoint();
    }
    return points;
}

const char* inFront() {
    const View* popup = PopupManager::getInstance().topmost();
    const View* view = popup ? popup : Root::currentState();
    return view ? view->metaObject()->className() : "an empty stage";
}

} // namespace

void Rough::SetUp() {
    // Seed 2 gives a number from 2000 to 2999 in which the area's name picks the place, so runs
    // with different seeds do not share one.
    random.seed(qEnvironmentVariableIntValue("VELMAR_ROUGH_SEED") * 1000 + qHash(QByteArray(GetParam()), 0) % 1000);
    // An unset, zero or negative length counts as 1.
    length = std::max(1, qEnvironmentVariableIntValue("VELMAR_ROUGH_LENGTH"));
}

QList<Rough::Route> Rough::someRoutes(int count) {
    QFile script(SCREENS_DIR "/" + QString(GetParam()) + ".drive");
    EXPECT_TRUE(script.open(QIODevice::ReadOnly));
    QList<Route> routes;
    QString approach;
    QString steps;
    // The scripts are played as on a phone: a "mobile: " mark is cut off and its command kept,
    // while a "desktop: " line is emptied.
    const QRegularExpression deviceMarks("^(mobile: |desktop: .*)", QRegularExpression::MultilineOption);
    for (const QString& line : QString(script.readAll()).remove(deviceMarks).split(u'\n')) {
        if (line.startsWith("shot ")) {
            routes << Route{line.section(u'/', -1), approach, steps};
            // For steps A, B and C with a shot after each, the third route has A and B as its
            // approach and C as its last steps. Steps after the last shot belong to no route.
            approach += std::exchange(steps, {});
        } else {
            steps += line + u'\n';
        }
    }
    std::shuffle(routes.begin(), routes.end(), random);
    QList<Route> chosen;
    // Three routes and five wanted give the shuffled places 0, 1, 2, 0, 1. This relies on the
    // script having at least one shot.
    for (int i = 0; i < count * length; ++i)
        chosen << routes.at(i % routes.size());
    return chosen;
}

void Rough::startOver(const QString& area, sandbox::Sandbox::FrameFilter filter) {
    // Errors left by an earlier route must not be charged to this one.
    std::ignore = sandbox().takeErrors();
    const bool noAccount = area.startsWith("signin/");
    const bool firstStart = noAccount || area == "first-start";
    // Only iOS offers the guest login.
    prepare({.device = noAccount || pick(2) == 0 ? "ios-phone" : "small-phone", .bonuses = firstStart});
    // Set before the client starts, so that the filter also gets the frames of the login.
    sandbox().setFrameFilter(std::move(filter));
    if (!noAccount)
        giveGuestAccount();
    firstStart ? launch() : signIn();
}

void Rough::touchSomething() {
    const QSize window = simulator().window().size();
    QList<QPoint> points = middlesOf({"PulseButton", "QQuickTextInput", "QQuickTextEdit", "QQuickMouseArea"});
    // This keeps the list from ever being empty, which the pick below needs. Among nine items, one
    // touch in ten goes anywhere.
    points.append({pick(window.width()), pick(window.height())});
    QPoint point = points[pick(points.size())];
    driver().press(point);
    if (pick(8) == 0) {
        // Each axis moves by -40 to 40, and the same step is taken four times, so a drag goes up
        // to 160 pixels each way.
        const QPoint step(pick(81) - 40, pick(81) - 40);
        for (int i = 0; i < 4; ++i)
            driver().move(point += step);
    }
    driver().release(point);
}

void Rough::headForAHand() {
    const sim::Sight sight;
    // The order runs from the furthest stage back: a bet comes before a buy-in, a seat and a
    // table. Only the first target found is touched, and none means no touch.
    for (const char* target : {"#bRaise", "CUSTOM BUY IN:", "#sitButton", "PLAY NOW", "#cross"}) {
        if (const auto point = sight.locate(target)) {
            driver().press(*point);
            return driver().release(*point);
        }
    }
}

void Rough::expectAlive() {
    EXPECT_TRUE(driver().advanceUntil([] { return Root::Instance().takesTouches(); }, 2000));
    // An outdated client is meant to go no further.
    const auto leadsOn = [this] { return !middlesOf({"PulseButton"}).isEmpty() || sees("INCORRECT VERSION"); };
    EXPECT_TRUE(driver().advanceUntil(leadsOn, 35'000))
        << "Nothing to touch in " << inFront() << ": " << driver().texts().join(" / ").left(500).toStdString();
    driver().draw();
}
