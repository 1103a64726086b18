/*
 * Requests the achievements of the profile's player once with "gAL" and turns the records of the
 * "rAL" answer into rows. Selecting a row only stores its number and announces it.
 */
#include "social/profile/AchievementsScreen.h"

#include "core/Config.h"

namespace {

/// Achievement 10 has picture 1.
constexpr qint64 PICTURE_OFFSET = 9;

Achievement read(const Fields& record) {
    return {.iconUrl = Config::url(QString("images/awards/client/%1.png").arg(record.integer(0) - PICTURE_OFFSET)),
            .name = record.text(1),
            .desc = record.text(2),
            .earned = record.integer(4) != 0};
}

} // namespace

void AchievementsScreen::build() {
    _waiting = onMessage("rAL", &AchievementsScreen::onList);
    sendToZone("gAL", {{"id", dbid()}});
}

void AchievementsScreen::onList(const Fields& message) {
    // One answer is enough: after it, a later "rAL" no longer replaces these rows.
    disconnect(_waiting);
    QList<Achievement> achievements;
    for (const Fields& record : message.records(2, u':', u';'))
        achievements << read(record);
    _achievements.reset(achievements);
}

void AchievementsScreen::select(int row) {
    _selected = row;
    emit selectionChanged();
}
