/*
 * Answers questions about the shared state of a table: who sits where, who can be dealt in, what a
 * stack is now, and what the whole looks like in a snapshot. Nothing but the constructor changes
 * the state here. Figures of a player in a hand come from the hand, those of others from their
 * seat.
 */
#include "sandbox/table/TableState.h"

namespace sandbox::table {
namespace {

// Looks at the hand only while betting is under way, when there must be one. The street follows
// from the number of board cards: none is pre-flop, four is the turn.
TablePhase phaseOf(const TableState& state) {
    if (state.progress != Progress::Betting)
        return state.progress == Progress::Result ? TablePhase::Result : TablePhase::Waiting;
    const size_t cards = state.hand->board().size();
    if (cards <= poker::flopSize)
        return cards == 0 ? TablePhase::PreFlop : TablePhase::Flop;
    return cards == poker::boardSize ? TablePhase::River : TablePhase::Turn;
}

} // namespace

TableState::TableState(TableSettings tableSettings, TableHost& tableHost)
    : settings(std::move(tableSettings)), host(tableHost),
      seats(settings.seats), blinds{settings.smallBlind, settings.bigBlind} {}

std::optional<int> TableState::seatOf(int user) const {
    // Finds the lowest matching index, so a search for nobody yields the first empty seat.
    const auto found = std::ranges::find(seats, user, &Seat::user);
    return found == seats.end() ? std::nullopt : std::optional(int(found - seats.begin()));
}

std::vector<int> TableState::takenSeats() const {
    std::vector<int> taken;
    for (int seat = 0; seat < settings.seats; ++seat)
        if (seats[seat].isTaken())
            taken.push_back(seat);
    return taken;
}

std::vector<int> TableState::readySeats() const {
    std::vector<int> ready = takenSeats();
    // An empty stack rules a seat out at every table, absence only outside tournaments: an absent
    // tournament player with chips is still dealt in.
    std::erase_if(ready, [this](int seat) {
        return seats[seat].stack == 0 || (seats[seat].absence != Absence::None && !isTournament());
    });
    return ready;
}

// The seat's own figure is out of date while its occupant plays, as it dates from before the hand.
Chips TableState::stackOf(int seat) const {
    return seats[seat].playing ? hand->player(seat).stack : seats[seat].stack;
}

TableSnapshot TableState::snapshot() const {
    TableSnapshot shot;
    shot.handNumber = handNumber;
    shot.phase = phaseOf(*this);
    shot.turnUser = turnUser();
    shot.buttonSeat = button;
    for (int index = 0; const Seat& seat : seats) {
        shot.seats.append({.user = seat.user,
                           .bot = seat.bot.has_value(),
                           .inHand = isLive(index),
                           .satOut = seat.absence != Absence::None,
                           .stack = stackOf(index),
                           .bet = betOf(index),
                           .cards = seat.playing ? poker::codesOf(hand->hole(index)) : QStringList()});
        ++index;
    }
    // Depends on the hand existing, not on the phase, so a board still kept after the betting is
    // shown too.
    if (hand) {
        shot.board = poker::codesOf(hand->board());
        for (const poker::Pot& pot : hand->pots())
            shot.pots.append(pot.amount);
    }
    return shot;
}

} // namespace sandbox::table
