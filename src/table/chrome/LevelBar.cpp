/*
 * Mirrors the level and progress in UsersData, read once in build() and again at each refresh
 * signal.
 */
#include "table/chrome/LevelBar.h"

#include "core/Log.h"
#include "services/UsersData.h"
#include "ui/popups/Banner.h"

void LevelBar::build() {
    refresh();
    listen(&UsersData::Instance(), &UsersData::refresh, &LevelBar::refresh);
}

double LevelBar::progress() const {
    const double done = UsersData::Instance().levelProgressValue();
    // A NaN fails the comparison and gives 0, while 1.2 is cut to 1.
    return done > 0 ? std::min(done, 1.0) : 0;
}

void LevelBar::refresh() {
    const int before = std::exchange(_oldLevel, UsersData::Instance().levelNum());
    debugLog("4: Level: " + level());
    debugLog("4: LevelBar: " + Convert::toText(progress()));
    // The first level to become known is not announced.
    if (before != UNKNOWN && _oldLevel != UNKNOWN && before != _oldLevel)
        _screen.add<NotificationBar>("YOU JUST REACHED " + level() + u'!');
    emit changed();
}
