/*
 * Turns the server's delimited records into players and works out what a card shows of them and
 * whether their table can be joined. Reading only fills the fields; texts and the tests against
 * the current session are computed at each call, so they follow the session as it changes.
 */
#include "social/RankedPlayer.h"

#include "core/Money.h"
#include "services/ServerTidewire.h"
#include "ui/Root.h"
#include "ui/TableJoin.h"

RankedPlayer RankedPlayer::read(const Fields& record) {
    const auto integer = [&record](int index) { return Convert::leadingInt(record.text(index)); };
    // Fields are taken by position and number 7 is skipped. A player is online only when field 4
    // reads as exactly 1.
    return {.dbid = record.text(0),
            .name = record.text(1),
            .cash = Convert::orZero(record.number(2)),
            .xp = integer(3),
            .online = integer(4) == 1,
            .zone = integer(5),
            .roomId = integer(6),
            .rank = integer(8)};
}

QList<RankedPlayer> RankedPlayer::readAll(const Fields& message) {
    QList<RankedPlayer> players;
    // Semicolons separate the players, and bars separate the fields of one player.
    for (const Fields& record : message.records(3, u';', u'|'))
        players << read(record);
    return players;
}

QString RankedPlayer::cashText() const {
    return Money::getShortenedCashString(cash);
}

QString RankedPlayer::xpText() const {
    return Money::getShortenedXPString(xp);
}

QString RankedPlayer::zoneName() const {
    // By the server's zone number; 0 is "offline".
    static const QStringList zoneNames = {"",          "Las Vegas", "London", "Monte Carlo", "Atlanta",
                                          "Hong Kong", "SitNGo",    "Weekly", "Elite"};
    // A number outside the list, such as 9, gives an empty name, and isAtTable() then treats the
    // player as not at a table.
    return zoneNames.value(zone);
}

bool RankedPlayer::isMe() const {
    return dbid == ServerTidewire::Instance().getMyUserName();
}

bool RankedPlayer::ableToJoin() const {
    return isAtTable() && !isMe() && roomId != ServerTidewire::Instance().getActiveRoomId();
}

void RankedPlayer::join() const {
    // Coming from RoomState, the lobby is entered before the join is asked for.
    if (Root::isCurrent(StateId::RoomState))
        Root::switchState(StateId::LobbyState);
    // The zone goes out by name, which is empty for an unknown number, so ableToJoin() should hold
    // before this is called.
    TableJoin::join(zoneName(), roomId);
}
