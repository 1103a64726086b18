/*
 * Handles the requests to join and leave that both kinds of table share, and leaves the money to
 * virtual methods. A seat request leads to an offer, and a buy-in is accepted only from a user who
 * has had one. Leaving takes the player out of the hand first and then settles the chips. After a
 * hand, absences are counted before stacks are settled.
 */
#include "sandbox/table/Game.h"

#include "sandbox/table/Wire.h"

namespace sandbox::table {

void Game::onSeatRequest(int user, const QJsonObject& params) {
    const auto seat = readSeat(params);
    if (!seat)
        return;
    if (_state.seatOf(user) || _state.seats[*seat].isTaken() || !admitsPlayers())
        _state.host.send(user, "sitKO", {});
    else if (_state.dealtUsers.contains(user))
        _state.host.send(user, "rBIW", {});
    else
        offer(user, *seat);
}

// The seat is checked again because an offer reserves nothing. A user who already sits keeps their
// own seat whatever the request names, which is how a re-buy arrives.
void Game::onBuyIn(int user, const QJsonObject& params) {
    auto seat = readSeat(params);
    if (!seat)
        return;
    if (!_offeredSeats.contains(user))
        return _state.host.reportError("a buy-in without an offer");

    // The seat may have gone while the popup was open; any other is better than a refusal the client cannot show.
    if (const auto own = _state.seatOf(user))
        seat = own;
    else if (_state.seats[*seat].isTaken())
        seat = _state.freeSeat();
    if (!seat || !admitsPlayers() || !buyIn(user, *seat, params))
        _state.host.send(user, "sitKO", {});
}

void Game::onBankChanged(int user) {
    if (!_offeredSeats.contains(user) || _state.isTournament())
        return _state.host.reportError("a cashier asks for new figures, but none was opened");
    _state.host.send(
        user, "rBIU",
        fields(_offeredSeats[user], _state.host.bank(user), _state.settings.minBuyIn, _state.settings.maxBuyIn));
}

// The order matters: withdraw ends the player's part in the hand and fixes their chips, which
// release needs before it frees the seat.
void Game::standUp(int user) {
    if (const auto seat = _state.seatOf(user))
        release(*seat, _dealer.withdraw(*seat));
}

void Game::userLeft(int user) {
    _state.clients.remove(user);
    _offeredSeats.remove(user);
    standUp(user);
    // While a hand still runs, handOver makes this call once it has ended.
    if (_state.clients.isEmpty() && !_state.hand)
        roomEmptied();
}

void Game::handOver(const std::vector<int>& played) {
    countAbsences(played);
    settleStacks(played);
    if (_state.clients.isEmpty())
        roomEmptied();
}

void Game::offer(int user, int seat) {
    _offeredSeats[user] = seat;
    sendTerms(user, seat);
}

std::optional<int> Game::readSeat(const QJsonObject& params) const {
    if (const auto seat = wholeNumber(params, u"seat"); seat && *seat < _state.settings.seats)
        return int(*seat);
    _state.host.reportError("a request names a seat that the table does not have");
    return std::nullopt;
}

void Game::countAbsences(const std::vector<int>& played) {
    for (const int index : _state.takenSeats()) {
        Seat& seat = _state.seats[index];
        // In a cash game a hand that the absent player was still dealt into does not count; in a
        // tournament it does.
        const bool missed = _state.isTournament() || std::ranges::count(played, index) == 0;
        // The increment comes last so that it happens only for a missed hand. The fifth one makes
        // the counter 5 and ends the absence.
        if (seat.absence == Absence::None || !missed || ++seat.handsAbsent < Seating::handsOfAbsence)
            continue;
        // A requested absence ends with sitting in again. For another reason the player loses a
        // cash seat but stays absent in a tournament.
        if (seat.absence == Absence::Requested)
            _seating.sitIn(index, "expired");
        else if (!_state.isTournament())
            standUp(seat.user);
    }
}

} // namespace sandbox::table
