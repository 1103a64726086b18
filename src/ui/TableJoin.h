#pragma once

#include "core/Singleton.h"

#include <QObject>
#include <QPointer>

/// Every move to a table or to another zone. `Root` owns it, so a move outlives the screen that started it.
///
/// A move that is refused, fails or gets no answer ends in a fresh lobby of the zone that the player is really in,
/// under a one-line message. A new move replaces the one under way.
class TableJoin : public QObject, public Singleton<TableJoin> {
    Q_OBJECT

public:
    TableJoin();

    /// Joins a room of the current zone as a spectator, then shows the table.
    static void join(int roomId);
    /// The same after signing in to `zone`. From a table, switch to the lobby first.
    static void join(const QString& zone, int roomId);
    /// Moves to the waiting room of another zone. `zoneChanged` tells of the arrival.
    static void switchZone(const QString& zone);
    /// The room that was joined cannot be shown. May be called while the table builds itself.
    static void turnedOutBad(const QString& message = "THIS TABLE COULD NOT BE OPENED");

signals:
    /// The screen on the stage is about to be replaced, by the table or by a new lobby.
    void leaving();
    void zoneChanged();

private:
    QObject* begin();
    void abandon();
    void showTable();
    void recover(const QString& message);
    void showLobby(const QString& message);

    /// Owns the listeners, the time limit and the zone switch of the move under way.
    QPointer<QObject> _move;
};
