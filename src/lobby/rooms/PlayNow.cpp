/*
 * Decides whether a zone suits PLAY NOW and picks a room in a single pass over the list.
 */
#include "lobby/rooms/PlayNow.h"

bool PlayNow::picksTableIn(const QString& zone, bool isElite) {
    const QString name = zone.toUpper();
    return name == "LAS VEGAS" ? isElite : name != "SITNGO" && name != "WEEKLY" && name != "ELITE";
}

const Room* PlayNow::bestRoom(const QList<Room>& rooms, int level, double chips) {
    const Room* fallback = nullptr;
    const Room* pick = nullptr;
    int pickLevel = -1;
    double pickBuyIn = -1;
    for (const Room& room : rooms) {
        if (room.limbo || room.userCount >= room.maxUsers)
            continue;
        // Remembered before level and chips are looked at, so it may be a room beyond the player's
        // reach.
        if (!fallback)
            fallback = &room;

        const int minLevel = room.vars.integer("min_level");
        const double maxBuyIn = room.vars.number("buyin_max");
        const bool withinReach = minLevel <= level && maxBuyIn <= chips;
        const bool noStepDown = minLevel >= pickLevel && maxBuyIn >= pickBuyIn;
        // An empty room passes only while the pick is missing or empty too: after a pick with 3
        // users, a higher room with 1 user replaces it, one with 0 does not.
        const bool keepsCompany = room.userCount > 0 || room.userCount >= (pick ? pick->userCount : -1);
        if (withinReach && noStepDown && keepsCompany) {
            pick = &room;
            pickLevel = minLevel;
            pickBuyIn = maxBuyIn;
        }
    }
    return pick ? pick : fallback;
}
