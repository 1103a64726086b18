/*
 * Translates the table state into named variables and sends those that differ from the last
 * announcement. Each call to publish builds the full set afresh, compares it with what was sent
 * before and remembers the difference. Callers can therefore publish after any change without
 * tracking what it touched.
 */
#include "sandbox/table/RoomVariables.h"

#include "sandbox/table/Wire.h"

namespace sandbox::table {
namespace {

enum SeatFlag { Folded = 1, Waiting = 2, SatOut = 4, AllIn = 8 };

} // namespace

void RoomVariables::publish() {
    TableVariables changed = current();
    // An unknown name yields a null value, which equals that of an empty seat, so such a seat is
    // not sent until somebody has sat there.
    changed.removeIf([this](const auto& variable) { return _published.value(variable.first) == variable.second; });
    for (const auto& [name, value] : std::as_const(changed))
        _published[name] = value;
    if (!changed.isEmpty())
        _state.host.setRoomVariables(changed);
}

TableVariables RoomVariables::current() const {
    TableVariables variables = {{"turnProgress", int(_state.progress)}};
    // A client clears its table when this drops below two, but only while no hand runs; so it waits until then.
    if (!_state.hand)
        variables.append({"pc", int(_state.readySeats().size())});
    if (_state.isTournament())
        variables.append({"sitngoStatus", int(_state.tournamentRunning)});

    QStringList cash;
    for (int seat = 0; seat < _state.settings.seats; ++seat) {
        QVariant occupant;
        if (const int user = _state.seats[seat].user; user != nobody) {
            // User 7, all in with a bet of 200, becomes "7:8:0:200".
            occupant = fields(user, flagsOf(seat), 0, _state.betOf(seat)).join(':');
            cash << fields(user, _state.stackOf(seat)).join(':');
        }
        // An empty seat is listed with a null value, because leaving it out would hide a departure
        // from the comparison.
        variables.append({QString("uSx_%1").arg(seat), occupant});
    }
    return variables + TableVariables{{"cash", cash.join(';')},
                                      {"spc", int(cash.size())},
                                      {"blindSmall", _state.blinds.small},
                                      {"blindBig", _state.blinds.big},
                                      {"turnAt", _state.turnUser()}};
}

int RoomVariables::flagsOf(int index) const {
    const Seat& seat = _state.seats[index];
    // Being in the hand outranks an absence, so a player who is sat out during a hand shows as
    // SatOut only after it. A folded player without chips counts as Folded, not AllIn.
    if (seat.playing) {
        if (!_state.isLive(index))
            return Folded;
        return _state.stackOf(index) == 0 ? AllIn : 0;
    }
    if (seat.absence != Absence::None)
        return SatOut;
    return _state.hand || seat.stack == 0 ? Waiting : 0;
}

} // namespace sandbox::table
