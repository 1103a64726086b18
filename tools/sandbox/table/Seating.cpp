/*
 * Changes who occupies a seat and whether they are absent, and sends the matching messages. The
 * state is changed before it is published, so that the room sees the result. Buying in, paying out
 * and leaving a hand are left to the callers.
 */
#include "sandbox/table/Seating.h"

#include "sandbox/table/Wire.h"

namespace sandbox::table {

void Seating::seatClient(int seat, int user, Chips stack) {
    _state.seats[seat].user = user;
    _state.seats[seat].stack = stack;
    // The client turns its table and draws its own seat at the first update after this.
    _state.host.send(user, "sitOK", fields(seat));
    announceArrival(seat);
}

void Seating::seatBot(int index, Chips stack) {
    Seat& seat = _state.seats[index];
    seat.user = _state.host.addBot();
    // A bot's buy-in is recorded along with its stack.
    seat.stack = seat.buyIn = stack;
    seat.bot = _state.styleOfNewBots;
    announceArrival(index);
}

void Seating::seatHouseBots(int count, const std::function<Chips()>& stack) {
    const int seats = _state.settings.seats;
    count = std::min(count, seats);
    // With 3 bots and 9 seats the choice is 0, 3 and 6. A taken seat is skipped without a
    // substitute, so fewer bots may arrive. A count of 0 skips the loop and with it the division.
    for (int bot = 0; bot < count; ++bot)
        if (const int seat = bot * seats / count; !_state.seats[seat].isTaken())
            seatBot(seat, stack());
}

void Seating::vacate(int index) {
    // The seat is emptied first, and the copy tells the messages below who sat there.
    const Seat seat = std::exchange(_state.seats[index], {});
    if (seat.isClient()) {
        // Standing up does not reset the client's leave button; only sitting in does.
        if (seat.absence != Absence::None)
            _state.host.send(seat.user, "rSI", {"stand"});
        _state.host.send(seat.user, "rSTOK", {});
    }
    _state.host.sendToAll("rPST", fields(seat.user, index, _state.host.displayName(seat.user)));
    _announcer.publish();
    // Removed last, because the display name is still looked up above.
    if (seat.bot)
        _state.host.removeBot(seat.user);
}

void Seating::sitOut(int index, Absence reason) {
    Seat& seat = _state.seats[index];
    // A second reason neither replaces the first nor restarts the count of missed hands.
    if (seat.absence != Absence::None)
        return;
    seat.absence = reason;
    seat.handsAbsent = 0;
    _state.host.send(seat.user, "rSO", fields(reason == Absence::Requested ? "request" : "timeout", handsOfAbsence));
    _announcer.publish();
}

void Seating::sitIn(int index, const QString& reason) {
    Seat& seat = _state.seats[index];
    // Sitting in without having been absent sends nothing.
    if (std::exchange(seat.absence, Absence::None) == Absence::None)
        return;
    seat.timeOutsInARow = 0;
    _state.host.send(seat.user, "rSI", {reason});
    _announcer.publish();
}

void Seating::announceArrival(int seat) {
    _announcer.publish();
    _state.host.sendToAll("rPS", fields(seat, _state.seats[seat].user));
}

} // namespace sandbox::table
