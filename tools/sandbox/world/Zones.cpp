/*
 * Builds a fixed list of zones on the first call and hands out a reference to it from then on. The
 * rows in the list give what differs between tables: name, seats, bots, stake and perhaps a
 * minimum level. One helper call covers a whole zone, so its tables share a kind and a turn time,
 * and blinds, buy-in limits and prize shares are derived from those and the stake.
 */
#include "sandbox/world/Zones.h"

namespace sandbox {
namespace {

constexpr int normalTurn = 20;
constexpr int fastTurn = 10;

// An aggregate, so a row in the list may leave out its last value; the table is then open from
// level 0.
struct Row {
    const char* name;
    int seats;
    int bots;
    qint64 stake; ///< The small blind or, at a sit-and-go, the fee.
    int minLevel = 0;
};

TableSettings settingsFor(const Row& row, TableKind kind, int turnSeconds) {
    TableSettings table;
    table.name = row.name;
    table.kind = kind;
    table.seats = row.seats;
    table.bots = row.bots;
    table.minLevel = row.minLevel;
    table.turnSeconds = turnSeconds;
    // A sit-and-go fee of 500 gives blinds of 5 and 10. The division drops the remainder, so a fee
    // below 100 would give blinds of 0.
    table.smallBlind = kind == TableKind::SitAndGo ? row.stake / 100 : row.stake;
    table.bigBlind = 2 * table.smallBlind;
    // A cash table with a small blind of 5 takes 200 to 2000 chips; all-in-or-fold with a small
    // blind of 10 takes 200 to 400.
    table.minBuyIn = table.bigBlind * (kind == TableKind::AllInOrFold ? 10 : 20);
    table.maxBuyIn = table.bigBlind * (kind == TableKind::AllInOrFold ? 20 : 200);
    if (kind == TableKind::SitAndGo) {
        // Replaces the limits computed above, so that everybody enters a sit-and-go with exactly
        // the fee.
        table.fee = table.minBuyIn = table.maxBuyIn = row.stake;
        // Two seats pay the winner everything, three to eight pay 65 and 35 percent. Nine seats
        // keep the shares that TableSettings starts with.
        if (row.seats < 9)
            table.prizePercent = row.seats == 2 ? std::array{100, 0, 0} : std::array{65, 35, 0};
    }
    return table;
}

QList<TableSettings> tables(TableKind kind, int turnSeconds, std::initializer_list<Row> rows) {
    QList<TableSettings> list;
    for (const Row& row : rows)
        list << settingsFor(row, kind, turnSeconds);
    return list;
}

} // namespace

// The order of the list is not the order of the numbers: zone 2 comes first and zone 1 third. Find
// a zone by its number, not by its position.
const QList<Zone>& zones() {
    // clang-format off
    static const QList<Zone> all = {
        {2, "London", tables(TableKind::Cash, normalTurn, {
            {"Camden", 9, 5, 5}, {"Soho", 6, 3, 5}, {"Brixton", 9, 9, 10}, {"Greenwich", 5, 0, 10},
            {"Shoreditch", 7, 4, 10}, {"Piccadilly", 9, 6, 25}, {"Hampstead", 3, 2, 50}, {"Chelsea", 6, 6, 50},
            {"Westminster", 8, 5, 100, 3}, {"Kensington", 4, 2, 250, 5}, {"Belgravia", 9, 0, 500, 8},
            {"Mayfair", 9, 4, 1000, 10}})},
        {6, "SitNGo", tables(TableKind::SitAndGo, normalTurn, {
            {"Quick Draw", 2, 1, 500}, {"Penny Ante", 6, 3, 500}, {"Rookie Cup", 9, 5, 1000},
            {"Silver Spur", 5, 0, 2500}, {"Gold Rush", 9, 7, 5000}, {"Masters", 6, 2, 25'000, 5}})},
        {1, "Las Vegas", tables(TableKind::Cash, normalTurn, {
            {"Back Room", 6, 4, 100}, {"Speakeasy", 9, 6, 250}, {"The Vault", 5, 5, 500},
            {"Penthouse", 9, 3, 2500, 10}, {"Inner Circle", 6, 0, 5000, 15}, {"The Don's Table", 7, 4, 25'000, 20}})},
        {4, "Atlanta", tables(TableKind::Cash, fastTurn, {
            {"Peachtree", 6, 4, 5}, {"Midtown", 9, 7, 10}, {"Buckhead", 5, 5, 25}, {"Decatur", 6, 0, 50},
            {"Five Points", 9, 5, 100, 3}, {"Ansley Park", 4, 2, 500, 8}})},
        {5, "Hong Kong", tables(TableKind::Cash, normalTurn, {
            {"Kowloon", 2, 1, 5}, {"Wan Chai", 2, 0, 10}, {"Mong Kok", 2, 1, 25}, {"Lantau", 2, 2, 50},
            {"Central", 2, 1, 250, 5}, {"The Peak", 2, 1, 1000, 10}})},
        {3, "Monte Carlo", tables(TableKind::AllInOrFold, normalTurn, {
            {"Larvotto", 4, 3, 10}, {"La Rascasse", 6, 4, 25}, {"Fontvieille", 4, 4, 50}, {"Mirabeau", 5, 0, 100},
            {"Le Rocher", 9, 5, 500, 5}, {"Port Hercule", 6, 2, 2500, 10}})},
        {7, "Weekly", tables(TableKind::Cash, normalTurn, {{"Sunday Special", 9, 3, 100}})},
        {8, "Elite", tables(TableKind::Cash, normalTurn, {{"Members Only", 6, 3, 5000}})},
    };
    // clang-format on
    return all;
}

} // namespace sandbox
