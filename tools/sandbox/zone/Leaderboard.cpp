/*
 * Ranks players and bots by experience or chips, within a scope that the client picks. The
 * filtered and sorted list yields the sender's own place, and the reply carries the sender's
 * record first and the others after it.
 */
#include "sandbox/world/Room.h"
#include "sandbox/zone/Commands.h"

namespace sandbox::zone {
namespace {

// The client sends these numbers, and their order counts: the range checks and the test for
// unlimited lists compare them.
enum Scope { Everybody, Country, Friends, OnlineBuddies };
enum Ranking { ByExperience, ByChips, Unranked };
constexpr int boardLength = 50;

QString record(const World& world, const Account& player, qsizetype rank) {
    const User* user = world.userOf(player.id);
    // 0 stands for a player who is offline, in no room, or in a room without a table.
    const int table = user && user->room && user->room->table() ? user->room->id() : 0;
    return fields(player.id, player.name, player.chips, player.experience, user != nullptr, user ? user->zone : 0,
                  table, player.flag, rank)
        .join('|');
}

QList<Account*> ranked(const Request& request, int scope, int ranking) {
    const Account& me = request.me();
    QList<Account*> players = request.world.accounts.players() + request.world.accounts.bots();
    players.removeIf([&](const Account* player) {
        // The sender passes every filter, so that the caller can find the sender's own place.
        if (player == &me || scope == Everybody)
            return false;
        if (scope == Country)
            return player->flag != me.flag;
        return !me.buddies.contains(player->id) || (scope == OnlineBuddies && !request.world.userOf(player->id));
    });
    // Highest first. Equal values keep their earlier order, with players ahead of bots. Anything
    // but ByExperience, Unranked included, sorts by chips.
    std::ranges::stable_sort(players, std::greater(), [&](const Account* player) {
        return ranking == ByExperience ? player->experience : player->chips;
    });
    return players;
}

void leaderboard(const Request& request) {
    const int scope = request.number("type", Everybody, OnlineBuddies);
    const int ranking = scope == OnlineBuddies ? request.number("filter", Unranked, Unranked)
                                               : request.number("filter", ByExperience, ByChips);
    const QList<Account*> players = ranked(request, scope, ranking);
    const qsizetype ownPlace = players.indexOf(&request.me());

    QStringList others;
    // The limit counts places, not records: a sender in place 3 gets places 1, 2 and 4 to 50,
    // which is 49 records. Lists of friends have no limit.
    for (qsizetype place = 0; place < players.size() && (scope >= Friends || place < boardLength); ++place)
        if (place != ownPlace)
            others << record(request.world, *players[place], place + 1);
    request.reply(scope == OnlineBuddies ? "rFLO" : "rFL", record(request.world, request.me(), ownPlace + 1),
                  others.join(';'));
}

} // namespace

Commands leaderboardCommands() {
    return {{"gFL", leaderboard}};
}

} // namespace sandbox::zone
