/*
 * Takes a signed-in client to a sandbox table and controls when hands begin there. Dealing is held
 * from before the join, and deal lifts the hold only until the next hand has started. Waiting goes
 * through until, which throws with the texts on the screen when the time runs out.
 */
#include "support/TableJourney.h"

#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "sim/drive/Sight.h"
#include "ui/Root.h"
#include "ui/TableJoin.h"
#include "ui/art/Art.h"

namespace {

QList<sim::Sight::Thing> thingsIn(const QString& objectName) {
    QList<sim::Sight::Thing> things = sim::Sight().things();
    things.removeIf([&](const sim::Sight::Thing& thing) {
        const QQuickItem* item = thing.item;
        // The thing's own item counts too. The walk up ends at null when no ancestor has the name,
        // and then the thing is removed.
        while (item && item->objectName() != objectName)
            item = item->parentItem();
        return !item;
    });
    return things;
}

} // namespace

void TableJourney::joinTable(const QString& name, const QString& zone) {
    if (!simulator().isRunning())
        signIn();
    auto& link = ServerTidewire::Instance();
    if (link.currentZone() != zone) {
        TableJoin::switchZone(zone);
        // Gives the new zone's rooms time to arrive before the list is searched.
        driver().advance(500);
    }
    const auto room = std::ranges::find(link.getRoomList(), name, &Room::name);
    if (room == link.getRoomList().end())
        throw sim::DriveError("There is no table named " + name);
    sandbox().table(room->id)->holdDealing(true);
    TableJoin::join(room->id);
    until([] { return Root::isCurrent(StateId::RoomState) && RunState::Instance().clientReady; });
}

void TableJourney::sitDown(const QString& buyIn) {
    drive("tap #sitButton\ntap " + buyIn);
    // A seat alone is not enough: the next tap needs a screen that takes touches again.
    until([this] { return mySeat() >= 0 && Root::Instance().takesTouches(); });
}

void TableJourney::deal(const sandbox::StackedDeck& deck) {
    // Read before the hold is lifted. After hand 4 the wait ends once the number is above 4, and
    // the hold then keeps the following hand back.
    const int last = table().snapshot().handNumber;
    table().stackNextDeck(deck);
    table().holdDealing(false);
    until([&] { return table().snapshot().handNumber > last; });
    table().holdDealing(true);
}

void TableJourney::until(const std::function<bool()>& condition) {
    if (!driver().advanceUntil(condition))
        throw sim::DriveError("Waited in vain. On the screen:\n" + driver().texts().join(u'\n'));
}

int TableJourney::mySeat() {
    const QList<sandbox::SeatSnapshot> seats = table().snapshot().seats;
    const auto seat = std::ranges::find(seats, ServerTidewire::Instance().getMyUserId(), &sandbox::SeatSnapshot::user);
    return seat == seats.end() ? -1 : static_cast<int>(seat - seats.begin());
}

void TableJourney::push(QStringList message) {
    // The room id goes right after the command: "a", "b" in room 204 is sent as "a", "204", "b".
    // The message needs at least one entry.
    message.insert(1, QString::number(sandbox().roomOf(me.id)));
    sandbox().push(message);
    driver().settle();
}

QStringList TableJourney::textsIn(const QString& objectName) {
    QStringList texts;
    for (const sim::Sight::Thing& thing : thingsIn(objectName)) {
        if (!thing.text.isEmpty())
            texts << thing.text;
    }
    return texts;
}

QStringList TableJourney::artIn(const QString& objectName) {
    QStringList names;
    for (const sim::Sight::Thing& thing : thingsIn(objectName)) {
        if (const auto* art = qobject_cast<Art*>(thing.item); art && !art->name().isEmpty())
            names << art->name();
    }
    return names;
}
