#pragma once

#include "ui/View.h"

class FriendList;

/// Slides the leaderboard up from the bottom of the lobby or the table, and away again on a touch above it.
/// The screen adds one as its child; the panel itself is built on first use.
class LeaderboardDrawer : public View {
public:
    void open();
    /// False when there was nothing to close.
    bool close();

protected:
    void build() override;

private:
    Tween& slideTo(double y);

    FriendList* _panel = nullptr;
    /// Open, or still on its way down.
    bool _isOut = false;
    Tween _slide;
};
