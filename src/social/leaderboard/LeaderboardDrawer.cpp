#include "social/leaderboard/LeaderboardDrawer.h"

#include "social/leaderboard/FriendList.h"
#include "ui/Root.h"

namespace {
// Fractions of the stage height.
constexpr double PANEL_X = 0.26;
constexpr double OPEN_Y = 0.6;
constexpr double CLOSED_Y = 1.12;
constexpr double CLOSING_TOUCH_Y = 0.5;

constexpr double SLIDE_SECONDS = 0.6;
} // namespace

void LeaderboardDrawer::build() {
    listen(&Root::Instance(), &Root::stateTouched, [this](QPointF point) {
        if (point.y() <= CLOSING_TOUCH_Y * stageHeight())
            close();
    });
}

void LeaderboardDrawer::open() {
    if (!_panel)
        _panel = add<FriendList>();
    _isOut = true;
    // It stands clear of the buttons at the bottom left, and is narrowed to end at the stage's right edge.
    _panel->setX(PANEL_X * stageHeight());
    _panel->setWidth(stageWidth() - _panel->x());
    _panel->setY(stageHeight());
    _panel->openFriendsList();
    slideTo(OPEN_Y);
}

bool LeaderboardDrawer::close() {
    if (!_isOut)
        return false;
    _panel->removeListener();
    slideTo(CLOSED_Y).then([this] {
        _isOut = false;
        _panel->setVisible(false);
    });
    return true;
}

Tween& LeaderboardDrawer::slideTo(double y) {
    _slide.stop();
    return _slide = tween(_panel, SLIDE_SECONDS).to("y", y * stageHeight()).ease(Ease::Out);
}
