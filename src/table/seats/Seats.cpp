/*
 * Builds the seat widgets and brings them in line with the room variables, the layout and the
 * player's own seat. refresh() covers occupants and chips, place() the positions, and
 * followOwnSeat() what depends on whether the player sits. Changed pictures come separately, in
 * "rAC" messages.
 */
#include "table/seats/Seats.h"

#include "services/ServerTidewire.h"
#include "table/model/TableFacts.h"

namespace {
constexpr double OUT_OF_HAND_OPACITY = 0.6;
} // namespace

void Seats::build() {
    // Added in seat order, so the index in `_users` is the seat number that at() and seatOf() rely
    // on.
    for (int seat = 0; seat < _table.seatCount; ++seat)
        _users << add<PlayerAtTable>(seat, _table.sitAllowed());
    place();
    onMessage("rAC", &Seats::onAvatarsChanged);
}

int Seats::seatOf(int userId) const {
    const auto found = std::ranges::find(_users, userId, &PlayerAtTable::id);
    // A negative id is turned away because empty seats have -1 as well, and the search would find
    // the first of them.
    return userId < 0 || found == _users.end() ? -1 : static_cast<int>(found - _users.begin());
}

void Seats::refresh() {
    const QHash<int, double> stacks = TableFacts::stacks();
    for (int seat = 0; seat < _table.seatCount; ++seat) {
        const std::optional<SeatVariable> occupant = TableFacts::seatVariable(seat);
        PlayerAtTable& widget = at(seat);
        // A seat whose user is not known is treated as empty. An occupied widget therefore means
        // that `occupant` has a value, which the lines below need.
        widget.updateUser(occupant ? TableFacts::user(occupant->userId) : nullptr, _table.sitAllowed());
        if (!widget.isOccupied())
            continue;
        widget.setOpacity(occupant->outOfHand ? OUT_OF_HAND_OPACITY : 1);
        // Without a stack for this player, the chips shown before stay.
        if (stacks.contains(widget.id()))
            widget.setCash(stacks[widget.id()]);
    }
}

void Seats::place() {
    for (int seat = 0; seat < _table.seatCount; ++seat) {
        at(seat).setPosition(_table.layout.seat(seat));
        // The offset is relative to the seat: a seat at (400, 300) with its gift at (460, 280)
        // gives (60, -20).
        at(seat).setGiftOffset(_table.layout.gift(seat) - _table.layout.seat(seat));
    }
}

void Seats::showSitButtons(bool show) {
    for (PlayerAtTable* widget : all())
        widget->showSitButton(show);
}

void Seats::followOwnSeat() {
    showSitButtons(!_table.isSeated() && _table.sitAllowed());
    for (int seat = 0; seat < _table.seatCount; ++seat) {
        at(seat).setCurrentSeat(seat == _table.currentSeat);
        at(seat).setHideGiftIcon(!_table.isSeated());
    }
}

void Seats::onAvatarsChanged(const Fields& message) {
    for (const Fields& record : message.records(2, u'|', u',')) {
        const QString dbid = record.text(0);
        // The player's own picture was loaded when it was changed, in
        // PlayerAtTable::onAvatarChange().
        if (dbid == ServerTidewire::Instance().getMyUserName())
            continue;
        for (PlayerAtTable* widget : all()) {
            if (widget->isOccupied() && widget->user().name == dbid)
                widget->loadAvatar(record.text(1));
        }
    }
}
