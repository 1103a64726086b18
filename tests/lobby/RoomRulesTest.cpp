/*
 * Checks the rules for listing rooms and picking a table on plain Room values, with no client or
 * server. The helpers build rooms, turn them into rows and reduce the results to ids or joined
 * cell texts, so that a whole list can be compared at once. From there the tests go through
 * filtering and default order, sorting by a column's header, the wording of the cells, and the
 * choice that PlayNow makes.
 */
#include "core/Money.h"
#include "lobby/rooms/PlayNow.h"
#include "lobby/rooms/RoomColumn.h"

using testing::ElementsAre;

namespace {

// Nine seats throughout, so nine users make a full table and none an empty one.
Room room(int id, int users, const QMap<QString, QString>& vars = {}, const QString& name = "Table") {
    Room room{.id = id, .name = name, .userCount = users, .maxUsers = 9, .vars = {}};
    for (const auto& [key, value] : vars.asKeyValueRange())
        room.vars.set(key, value);
    return room;
}

// A room marked limbo, which must turn up neither in the list nor as a choice of table, even
// though it has a player and free seats.
Room waitingRoom() {
    Room lobby = room(99, 1);
    lobby.limbo = true;
    return lobby;
}

std::vector<int> ids(const QList<RoomRow>& rows) {
    std::vector<int> ids;
    for (const RoomRow& row : rows)
        ids.push_back(row.id);
    return ids;
}

// Joins two zones' columns so that headers found in just one of them, such as Prizes, can be named
// as well. The header must exist in one of the sets, since the search result is used directly.
std::vector<int> sortedIds(const QList<Room>& rooms, const QString& header, bool greatestFirst) {
    const QList<RoomColumn> columns = RoomColumn::setOf("London") + RoomColumn::setOf("SitNGo");
    QList<RoomRow> rows;
    for (const Room& each : rooms)
        rows << RoomRow::read(each);
    return ids(std::ranges::find(columns, header, &RoomColumn::name)->sorted(rows, greatestFirst));
}

std::string cells(const Room& room, const QString& zone,
                  RoomColumn::Breaks breaks = RoomColumn::Breaks::BetweenAmounts) {
    QStringList texts;
    for (const RoomColumn& column : RoomColumn::setOf(zone))
        texts << column.cell(RoomRow::read(room), breaks);
    return texts.join(u'|').toStdString();
}

} // namespace

TEST(RoomRules, TheFullestComeFirstAndFiltersTakeRoomsOut) {
    const QList<Room> rooms{waitingRoom(), room(5, 2), room(7, 9), room(3, 2), room(1, 0)};
    RoomFilter filter;
    // Rooms 3 and 5 both have two players, and the lower id goes first although 5 comes first in
    // the input.
    EXPECT_THAT(ids(filter.rowsOf(rooms)), ElementsAre(7, 3, 5, 1));
    filter.noEmptyTables = true;
    EXPECT_THAT(ids(filter.rowsOf(rooms)), ElementsAre(7, 3, 5));
    filter.noFullTables = true;
    // Hidden ids are compared as text, so 05 does not hide room 5. Room 7 goes because it is full
    // and room 3 because it is hidden.
    filter.hiddenRooms = {"3", "05", ""};
    EXPECT_THAT(ids(filter.rowsOf(rooms)), ElementsAre(5));
}

TEST(RoomRules, HeadersSortTextByCodeAndNumbersByValue) {
    const QList<Room> rooms{room(9, 1, {{"win_1", "65"}}, "Zed"), room(10, 2, {{"win_1", "100"}}, "bay"),
                            room(8, 1, {{"win_1", "7"}}, "Ace")};
    // As text, 9 would come out ahead of 10.
    EXPECT_THAT(sortedIds(rooms, "ID", true), ElementsAre(10, 9, 8));
    // Capitals have lower codes than small letters, so Zed comes before bay.
    EXPECT_THAT(sortedIds(rooms, "Name", false), ElementsAre(8, 9, 10));
    EXPECT_THAT(sortedIds(rooms, "Prizes", true), ElementsAre(10, 9, 8));
    EXPECT_THAT(sortedIds(rooms, "Players", true), ElementsAre(10, 9, 8)) << "equal rows keep their order";
    // Rooms 9 and 8 have one player each and stay in input order in both directions, so the
    // descending order is not simply the ascending one reversed.
    EXPECT_THAT(sortedIds(rooms, "Players", false), ElementsAre(9, 8, 10));
}

TEST(RoomRules, NoRowPassesOneWithoutANumber) {
    QList<Room> rooms;
    // The ids are the positions in this list. Rows 0, 3 and 4 have no number and stay where they
    // are, and the rows between them sort among themselves: 1, 2 becomes 2, 1, and the blinds 3,
    // 5, 4 become 5, 4, 3, which is ids 6, 7, 5.
    for (const char* blind : {"", "1", "2", "x", "", "3", "5", "4"})
        rooms << room(static_cast<int>(rooms.size()), 0, {{"blind_big", blind}});
    EXPECT_THAT(sortedIds(rooms, "Stakes", true), ElementsAre(0, 2, 1, 3, 4, 6, 7, 5));
}

TEST(RoomRules, CellsShowAmountsShortAndADashForWhatIsMissing) {
    const Money units;
    // The line break and the tab in the name each become a space, and the angle brackets stay as
    // they are.
    const Room cash = room(4, 3, {{"blind_small", "500"}, {"blind_big", "1000"}, {"buyin_min", "20000"}}, "$<id>\n\t!");
    // In a cell of two amounts a no-break space holds each unit to its number, and a zero-width space lets the cell
    // break between them.
    EXPECT_EQ(cells(cash, "Elite"), "4|$<id>  !|$500/\u200b$1\u00a0K|3/9|$20 K|-");
    // Stacked, each amount has a line, the sign between them leads the later one, and a unit may take a line too.
    EXPECT_EQ(cells(cash, "Elite", RoomColumn::Breaks::Stacked), "4|$<id>  !|$500\n/$1 K|3/9|$20 K|-");
    // The zone is given in small letters and still gets the sit-and-go columns. With no status set
    // the room reads Register.
    EXPECT_EQ(cells(room(4, 3), "sitngo"), "4|Table|-|3/9|Register|-");
    const Room running = room(
        4, 3, {{"tournament_fee", "2500"}, {"sitngoStatus", "1"}, {"win_1", "65"}, {"win_2", "35"}, {"win_3", "0"}});
    EXPECT_EQ(cells(running, "SitNGo"), "4|Table|$2.5 K|3/9|Running|65% 35% 0%");
}

TEST(RoomRules, PlayNowTakesTheHighestTableWithinReach) {
    const auto table = [](int id, int level, int buyIn, int users) {
        return room(id, users, {{"min_level", QString::number(level)}, {"buyin_max", QString::number(buyIn)}});
    };
    const Room a = table(1, 0, 20, 3), empty = table(2, 0, 50, 0), c = table(3, 2, 50, 1), full = table(4, 0, 60, 9);
    // The player has level 5 and, but for one case, 100 chips. In the first case room 3 wins on
    // level although room 1 has more players, and the full room 4 is passed over.
    const struct {
        const char* what;
        QList<Room> rooms;
        double chips;
        int expected;
    } cases[] = {
        {"a higher table with fewer players", {waitingRoom(), a, empty, c, full}, 100, 3},
        {"an empty table never replaces company", {a, empty}, 100, 1},
        {"no step down in buy-in", {empty, a}, 100, 2},
        {"no step down in level", {c, table(5, 0, 80, 4)}, 100, 3},
        {"too high a level or buy-in", {a, table(5, 6, 50, 4), table(6, 0, 101, 4)}, 100, 1},
        {"no buy-in named", {a, room(5, 4)}, 100, 1},
        {"the later of equals", {a, table(5, 0, 20, 1)}, 100, 5},
        {"chips unknown", {waitingRoom(), full, empty, c}, Convert::NaN, 2},
        {"no free seat", {waitingRoom(), full}, 100, -1},
    };
    for (const auto& [what, rooms, chips, expected] : cases) {
        // A null result means that no room will do, and is written as -1 for the comparison. With
        // the chips unknown, the first table with a free seat is kept and a higher one does not
        // replace it.
        const Room* best = PlayNow::bestRoom(rooms, 5, chips);
        EXPECT_EQ(best ? best->id : -1, expected) << what;
    }

    // These zones refuse even with the flag set, while for Las Vegas the flag decides.
    for (const char* zone : {"SitNGo", "Weekly", "Elite"})
        EXPECT_FALSE(PlayNow::picksTableIn(zone, true)) << zone;
    EXPECT_FALSE(PlayNow::picksTableIn("Las Vegas", false));
    EXPECT_TRUE(PlayNow::picksTableIn("Las Vegas", true));
}
