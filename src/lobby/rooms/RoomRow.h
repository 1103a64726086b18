#pragma once

#include "platform/game/Room.h"

#include <QSet>

/// A room as the list shows it. Columns name its fields; an amount that the room lacks is NaN, a text empty.
struct RoomRow {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString roomName MEMBER roomName)
    Q_PROPERTY(double smallBlind MEMBER smallBlind)
    Q_PROPERTY(double bigBlind MEMBER bigBlind)
    Q_PROPERTY(int currentPlayers MEMBER currentPlayers)
    Q_PROPERTY(int maxPlayers MEMBER maxPlayers)
    Q_PROPERTY(double minBuyIn MEMBER minBuyIn)
    Q_PROPERTY(double maxBuyIn MEMBER maxBuyIn)
    Q_PROPERTY(double fee MEMBER fee)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString win1 MEMBER win1)
    Q_PROPERTY(QString win2 MEMBER win2)
    Q_PROPERTY(QString win3 MEMBER win3)

public:
    [[nodiscard]] static RoomRow read(const Room& room);

    int id = -1;
    QString roomName;
    double smallBlind = Convert::NaN;
    double bigBlind = Convert::NaN;
    int currentPlayers = 0;
    int maxPlayers = 0;
    double minBuyIn = Convert::NaN;
    double maxBuyIn = Convert::NaN;
    double fee = Convert::NaN;
    QString status;
    QString win1;
    QString win2;
    QString win3;
    bool greyHighlight = false;
};

/// Decides which rooms are listed, and makes their rows.
class RoomFilter {
public:
    /// The fullest room first; among equals the lowest id.
    [[nodiscard]] QList<RoomRow> rowsOf(const QList<Room>& rooms);

    bool noEmptyTables = false;
    bool noFullTables = false;
    /// The ids that the server asked to hide, as it wrote them.
    QSet<QString> hiddenRooms;

private:
    bool _grey = false;
};
