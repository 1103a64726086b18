#pragma once

#include "ui/popups/Notice.h"

/// Somebody accepted the player's buddy request.
class State_AcceptedFriendRequestNotification : public Notice {
public:
    explicit State_AcceptedFriendRequestNotification(const QString& message)
        : Notice({.heading = "FRIEND ACCEPTED",
                  .message = message,
                  .fontName = "_sans",
                  .fontSize = 24,
                  .messageY = 0.42}) {}
};

/// Somebody turned the player's buddy request down.
class State_DeclinedFriendRequestNotification : public Notice {
public:
    explicit State_DeclinedFriendRequestNotification(const QString& message)
        : Notice({.heading = "FRIEND DECLINED",
                  .message = message,
                  .fontName = "_sans",
                  .fontSize = 24,
                  .buttonPulses = true}) {}
};

/// The buddy is at no table that can be joined.
class State_UserNotInRoom : public Notice {
public:
    State_UserNotInRoom() : Notice({.heading = "WARNING", .message = "USER NOT IN A ROOM", .fontSize = 24}) {}
};
