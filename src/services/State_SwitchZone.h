#pragma once

#include "core/WallClock.h"

/// Moves the player to another zone on the same connection, and into a room there. It has no screen.
/// Destroying it, or its parent, abandons a switch under way.
class State_SwitchZone : public QObject {
public:
    using QObject::QObject;

    /// Room 0 lets the server choose. After `onSwitchOK` the room joined is the link's active room.
    void setup(const QString& zoneName, int roomId, Callback onSwitchOK, Callback onSwitchKO = {});
    /// Starts the switch. It ends in one of the two callbacks, also when the server never answers.
    void init();

private:
    void logIn();
    void join();
    void finish(Callback outcome);

    QString _zoneName;
    int _roomId = 0;
    Callback _onSwitchOK;
    Callback _onSwitchKO;
    /// Owns the listeners of the switch under way.
    std::unique_ptr<QObject> _attempt;
};
