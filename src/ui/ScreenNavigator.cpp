/*
 * Swaps one built screen for another and keeps the path of ids that led to it. The factory's view
 * is sized, set sliding if asked, and only then entered and announced. The leaving view is
 * disposed at once, or frozen until its slide ends.
 */
#include "ui/ScreenNavigator.h"

namespace {
constexpr double SLIDE_SECONDS = 0.4;
}

void ScreenNavigator::showScreen(const QString& id) {
    Q_ASSERT_X(_factories.contains(id), "ScreenNavigator::showScreen", qPrintable(id));
    if (isDisposed() || id == activeScreenID())
        return;
    _slide.finish();

    // With A, B, C in the history, showing A cuts the list to nothing and appends A, so no id is
    // ever listed twice.
    const qsizetype earlier = _history.indexOf(id);
    if (earlier >= 0)
        _history.resize(earlier);
    _history << id;

    View* leaving = _active;
    const bool slides = leaving && _transition == Transition::Slide;
    if (leaving && !slides)
        leaving->dispose();

    View* arriving = _factories.value(id)();
    _active = arriving;
    arriving->setSize(size());
    if (slides)
        slide(leaving, arriving, earlier >= 0);
    arriving->enter(this);
    emit screenChanged();
}

void ScreenNavigator::slide(View* leaving, View* arriving, bool backwards) {
    // The screen that is leaving is only a picture from here on.
    leaving->freeze();
    // At a width of 800, going forward starts the new screen at 800 and drives the old one towards
    // -800.
    const double distance = backwards ? -width() : width();
    arriving->setX(distance);
    _slide = tween(arriving, SLIDE_SECONDS)
                 .to("x", 0)
                 .ease(Ease::OutBack)
                 .onUpdate([leaving, distance](double progress) { leaving->setX(-distance * progress); })
                 .then([leaving] { leaving->dispose(); });
}

void ScreenNavigator::geometryChange(const QRectF& now, const QRectF& before) {
    View::geometryChange(now, before);
    if (_active)
        _active->setSize(now.size());
}
