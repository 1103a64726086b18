#pragma once

#include "platform/game/Room.h"
#include "ui/popups/Notice.h"

namespace PlayNow {

/// Where PLAY NOW takes a player out of a zone in which it picks no table.
inline const QString HOME_ZONE = QStringLiteral("London");

[[nodiscard]] bool picksTableIn(const QString& zone, bool isElite);
/// The highest table with a free seat that the player's level and chips allow, preferring company; failing that the
/// first with a free seat. Null when every table is full.
[[nodiscard]] const Room* bestRoom(const QList<Room>& rooms, int level, double chips);

} // namespace PlayNow

/// PLAY NOW found no free seat.
class Popup_RoomFull : public Notice {
public:
    Popup_RoomFull()
        : Notice({.heading = "INCOMING MESSAGE", .message = "NO EMPTY ROOMS AVAILABLE", .closable = false}) {}
};
