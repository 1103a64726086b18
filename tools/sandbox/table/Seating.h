#pragma once

#include "sandbox/table/Announcer.h"

namespace sandbox::table {

/// Puts people into seats, takes them out, and tells the room.
class Seating {
public:
    /// How many hands an absence lasts.
    static constexpr int handsOfAbsence = 5;

    Seating(TableState& state, Announcer& announcer) : _state(state), _announcer(announcer) {}

    void seatClient(int seat, int user, Chips stack);
    void seatBot(int seat, Chips stack);
    /// Spreads the table's own bots over its empty seats.
    void seatHouseBots(int count, const std::function<Chips()>& stack);
    /// The occupant must not be in a hand any more.
    void vacate(int seat);

    void sitOut(int seat, Absence reason);
    void sitIn(int seat, const QString& reason);

private:
    void announceArrival(int seat);

    TableState& _state;
    Announcer& _announcer;
};

} // namespace sandbox::table
