/*
 * Drives the lobby's room list and the moves between lobbies and tables, and checks each move on
 * both sides: the state the client shows and the room in which the sandbox has the player. The
 * fixture signs in first, which leaves the player in the London lobby. A change of tab is a change
 * of zone with a new login, so a join can fail at the login, at the join or after the table has
 * come up, and the tests expect a usable lobby or a clear message after each.
 */
#include "services/ServerTidewire.h"
#include "sim/drive/Sight.h"
#include "support/Journey.h"
#include "ui/Root.h"
#include "ui/TableJoin.h"

#include <QJsonArray>
#include <QJsonDocument>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int LONDON_LOBBY = 200;
const QString JOIN_FAILED = "THE TABLE COULD NOT BE JOINED";

struct Rooms : Journey {
    void SetUp() override { signIn(); }

    static QString zone() { return ServerTidewire::Instance().currentZone(); }

    /// The ids of the rows in view, from the top.
    std::vector<int> rows() {
        // The list needs a moment to lay itself out after a tap; the view is taken after that, or
        // it would show the rows as they were before.
        driver().advance(50);
        // A QMap iterates by rising key, so keying by the top edge yields the rows from the top
        // down, whatever order the items were found in.
        QMap<double, int> byHeight;
        const sim::Sight sight;
        for (const auto& thing : sight.things()) {
            if (const QVariant id = thing.item->property("roomId"); id.isValid())
                byHeight.insert(thing.area.top(), id.toInt());
        }
        return {byHeight.begin(), byHeight.end()};
    }

    /// The room of the table that comes up.
    int table() {
        // Waits for the client's side first and then returns the server's, so a caller that
        // compares the id checks both.
        EXPECT_TRUE(driver().advanceUntil([] { return Root::isCurrent(StateId::RoomState); }, 2000));
        return sandbox().roomOf(me.id);
    }

    static void leaveTable() {
        Root::switchState(StateId::LobbyState);
        ServerTidewire::Instance().backToLobby();
    }

    /// From now on the server lists these rooms.
    void listOnly(const QJsonArray& rooms) {
        const QString list =
            QJsonDocument(QJsonObject{{"t", "rooms"}, {"rooms", rooms}}).toJson(QJsonDocument::Compact);
        // The filter outlives this call, so it holds its own copy of the list. It replaces any
        // frame that mentions "rooms" and passes the others on unchanged.
        sandbox().setFrameFilter(
            [list](const QString& frame) { return QStringList{frame.contains(R"("rooms")") ? list : frame}; });
        drive("tap #refreshRooms");
    }
};

} // namespace

TEST_F(Rooms, EachTabShowsItsZone) {
    const std::array<QString, 4> tabs[] = {
        {"Tournament", "SitNGo", "Gold Rush", "Prizes"},    {"Underworld", "Las Vegas", "Speakeasy", "Stakes"},
        {"Fast", "Atlanta", "Midtown", "Stakes"},           {"Heads Up", "Hong Kong", "Lantau", "Stakes"},
        {"All-In Fold", "Monte Carlo", "Rocher", "Stakes"}, {"Hold'em", "London", "Brixton", "Stakes"}};
    for (const auto& [tab, name, room, header] : tabs) {
        drive("tap " + tab + "\nwait " + room + "\nwait " + header);
        EXPECT_EQ(zone(), name);
    }
    // The loop ends on Hold'em, so this tap hits the tab that is already open and must not log out
    // of the zone.
    forgetSent();
    drive("tap Hold'em");
    EXPECT_THAT(sent("logout"), IsEmpty());
}

TEST_F(Rooms, FiltersSortsAndHiddenRooms) {
    EXPECT_THAT(rows(), ElementsAre(203, 206, 208));
    drive("tap Hide Full");
    EXPECT_THAT(rows(), ElementsAre(206, 201, 209));
    // Room 206 is selected and the list scrolled down before the sort, to show that sorting
    // returns to the top while the selection, and with it Join Table, stays.
    drive("tap #room206\ndrag 0.3,0.75 0.3,0.5\ntap ID");
    EXPECT_THAT(rows(), ElementsAre(212, 211, 210)) << "greatest first, and back at the top";
    drive("tap Stakes\ntap ID");
    EXPECT_THAT(rows(), ElementsAre(201, 202, 204)) << "each header keeps its own direction";
    EXPECT_TRUE(sees("Join Table"));

    drive("tap Hide Empty\ntap ID");
    EXPECT_THAT(rows(), ElementsAre(212, 210, 209));
    EXPECT_FALSE(sees("Join Table"));

    forgetSent();
    // Rooms 206 and 209 vanish from the list already held, without a new "rooms" request.
    sandbox().push({"rUHR", "-1", "206,209"});
    EXPECT_THAT(rows(), ElementsAre(201, 205, 212));
    EXPECT_THAT(sent("rooms"), IsEmpty());
}

TEST_F(Rooms, WhileTheListLoadsOnlyReloadingWorks) {
    sandbox().ignore("rooms");
    drive("tap #refreshRooms\nwait #roomsLoading");
    forgetSent();
    drive("tap PLAY NOW\ntap Fast\ntap ID");
    EXPECT_THAT(sentCommands(), IsEmpty());
    sandbox().ignore("rooms", false);
    // One tap on ID sorts by falling id, the first direction of that header. Had the tap during
    // loading counted, this would be the second and the list would start at 201.
    drive("tap #refreshRooms\ntap ID");
    EXPECT_THAT(rows(), ElementsAre(212, 211, 210));
}

TEST_F(Rooms, ThreeWaysToATable) {
    drive("tap Piccadilly\ntap Join Table");
    EXPECT_EQ(table(), 206);

    leaveTable();
    // The second way is a double tap: no simulated time passes between the two presses.
    const QPoint row = driver().reach("Brixton");
    for (int tap = 0; tap < 2; ++tap) {
        driver().press(row);
        driver().release(row);
    }
    EXPECT_EQ(table(), 203);

    leaveTable();
    // From another zone PLAY NOW only leads back to the London lobby; it takes a second tap to get
    // a table.
    drive("tap Tournament\nwait Gold Rush\ntap PLAY NOW\nwait Brixton\nwait Stakes");
    EXPECT_EQ(sandbox().roomOf(me.id), LONDON_LOBBY);
    drive("tap PLAY NOW");
    EXPECT_EQ(table(), 206);
}

TEST_F(Rooms, AJoinIsNotConfusedByTheLobbyItPassesThrough) {
    TableJoin::join(201);
    ASSERT_EQ(table(), 201);
    leaveTable();
    TableJoin::join(202);
    EXPECT_EQ(table(), 202);
    // Unlike leaveTable(), this leaves the server with the player still at table 202, so the join
    // has to cope with that as well as with the change of zone.
    Root::switchState(StateId::LobbyState);
    TableJoin::join("Atlanta", 402);
    EXPECT_FALSE(sees("PLAY NOW"));
    EXPECT_EQ(table(), 402);
}

TEST_F(Rooms, EveryFailedMoveEndsInAWorkingLobby) {
    const auto endsIn = [&](const QString& message, const QString& room, int waitingRoom) {
        drive("wait " + message + "\ntap OKAY\nwait " + room);
        EXPECT_EQ(sandbox().roomOf(me.id), waitingRoom);
    };
    sandbox().refuseNextJoin("full");
    drive("tap Brixton\ntap Join Table");
    endsIn(JOIN_FAILED, "Brixton", LONDON_LOBBY);

    sandbox().ignore("join");
    drive("tap PLAY NOW\nwait #joining");
    // Joins are answered again once the waiting sign is up, so only the one request is lost and
    // the return to the lobby is not hindered.
    sandbox().ignore("join", false);
    endsIn(JOIN_FAILED, "Brixton", LONDON_LOBBY);

    sandbox().refuseNextLogin("closed");
    drive("tap Fast");
    endsIn("NOT AVAILABLE", "Brixton", LONDON_LOBBY);

    // The change of zone succeeds and only the table fails, so the player stays in Atlanta's
    // lobby, 400, and is not taken back to London.
    TableJoin::join("Atlanta", 499);
    endsIn(JOIN_FAILED, "Midtown", 400);
    // A lobby is no table: arriving in room 200 must not pass for a successful join.
    TableJoin::join("London", LONDON_LOBBY);
    endsIn(JOIN_FAILED, "Brixton", LONDON_LOBBY);

    drive("tap PLAY NOW");
    EXPECT_EQ(table(), 206);
    TableJoin::turnedOutBad();
    endsIn("COULD NOT BE OPENED", "Brixton", LONDON_LOBBY);
}

TEST_F(Rooms, WithoutAWayBackThePlayerIsAskedToReconnect) {
    sandbox().ignore("login");
    drive("tap Fast\nwait CONNECTION LOST");
    sandbox().ignore("login", false);
    // Logins work again by now, yet the client does not reconnect by itself; the message waits for
    // the player.
    driver().advance(20'000);
    EXPECT_TRUE(sees("CONNECTION LOST"));
}

TEST_F(Rooms, ALostConnectionEndsAJoinWithoutASecondMessage) {
    sandbox().ignore("join");
    drive("tap PLAY NOW\ndrop\nadvance 20000");
    EXPECT_TRUE(sees("CONNECTION LOST"));
}

TEST_F(Rooms, TenThousandFullRoomsWithHostileNames) {
    const QStringList names{"<img src='http://127.0.0.1:1/x'><b>bold", QString(10'000, u'W'), "a\nb\u0007c"};
    QJsonArray rooms;
    for (int id = 0; id < 10'000; ++id)
        rooms << QJsonObject{{"id", id}, {"name", names.value(id, "Table")}, {"users", 2}, {"maxUsers", 2}};
    listOnly(rooms);
    drive("wait <b>bold\nwait a b c");
    EXPECT_THAT(rows(), ElementsAre(0, 1, 2));

    const sim::Sight sight;
    const QQuickItem* cell = sight.find("WWW")->item;
    EXPECT_LE(cell->property("contentWidth").toDouble(), cell->width());
    EXPECT_LE(cell->property("contentHeight").toDouble(), cell->height());
    EXPECT_LT(sight.find("#room0")->item->parentItem()->childItems().size(), 12) << "only the rows in view exist";

    drive("tap PLAY NOW\nwait NO EMPTY ROOMS AVAILABLE\ntap OK\nwait PLAY NOW");
    EXPECT_THAT(sent("join"), IsEmpty());
}
