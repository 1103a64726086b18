/*
 * Turns the server's rooms into rows for the list. rowsOf drops rooms, sorts small records that
 * point into the caller's list, and has read build the large rows only for those that are left.
 */
#include "lobby/rooms/RoomRow.h"

RoomRow RoomRow::read(const Room& room) {
    const Variables& vars = room.vars;
    const bool running = vars.integer(QStringLiteral("sitngoStatus")) == 1;
    return {.id = room.id,
            .roomName = room.name,
            .smallBlind = vars.number(QStringLiteral("blind_small")),
            .bigBlind = vars.number(QStringLiteral("blind_big")),
            .currentPlayers = room.userCount,
            .maxPlayers = room.maxUsers,
            .minBuyIn = vars.number(QStringLiteral("buyin_min")),
            .maxBuyIn = vars.number(QStringLiteral("buyin_max")),
            .fee = vars.number(QStringLiteral("tournament_fee")),
            .status = running ? QStringLiteral("Running") : QStringLiteral("Register"),
            .win1 = vars.text(QStringLiteral("win_1")),
            .win2 = vars.text(QStringLiteral("win_2")),
            .win3 = vars.text(QStringLiteral("win_3"))};
}

QList<RoomRow> RoomFilter::rowsOf(const QList<Room>& rooms) {
    // Rows are large, so the rooms are put in order first.
    struct Listed {
        int users;
        int id;
        bool grey;
        const Room* room;
    };
    std::vector<Listed> listed;
    listed.reserve(rooms.size());
    for (const Room& room : rooms) {
        // The ids are compared as text, so an entry "07" would not hide room 7.
        if (room.limbo || hiddenRooms.contains(QString::number(room.id)))
            continue;
        // Flipped before the filters are asked: of three rooms that reach this line, the first and
        // third share a shade even if the second is filtered out.
        _grey = !_grey;
        const bool filtered =
            (noEmptyTables && room.userCount == 0) || (noFullTables && room.userCount == room.maxUsers);
        if (!filtered)
            listed.push_back({room.userCount, room.id, _grey, &room});
    }
    // Rooms 9 and 3 with five users each and room 1 with two come out as 3, 9, 1.
    std::ranges::stable_sort(
        listed, [](const Listed& a, const Listed& b) { return a.users != b.users ? a.users > b.users : a.id < b.id; });

    QList<RoomRow> rows;
    rows.reserve(std::ssize(listed));
    for (const Listed& each : listed)
        rows.emplace_back(RoomRow::read(*each.room)).greyHighlight = each.grey;
    return rows;
}
