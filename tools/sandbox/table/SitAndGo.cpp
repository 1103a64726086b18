/*
 * Runs a tournament from registration through rising blinds to the prizes, and then opens the next
 * one. Entries fill the seats, with bots joining while one is free, and a full table starts play.
 * Players without chips are eliminated between hands, and those who leave during the tournament at
 * once; the number of seats still taken gives the place. The registration timer serves both the
 * wait for bots and the pause after the end, so these two phases must not overlap.
 */
#include "sandbox/table/SitAndGo.h"

#include "sandbox/table/Pace.h"
#include "sandbox/table/Wire.h"

namespace sandbox::table {
namespace {

constexpr int hundredPercent = 100;

} // namespace

SitAndGo::SitAndGo(TableState& state, Announcer& announcer, Seating& seating, Dealer& dealer)
    : Game(state, announcer, seating, dealer), _registration(state.host), _blindClock(state.host) {
    openRegistration();
}

void SitAndGo::sendTerms(int user, int seat) {
    const TableSettings& settings = _state.settings;
    const auto share = [this](int place) { return double(prizeFor(place)) / double(prizeFund()); };
    const Chips bank = _state.host.bank(user);
    // The shares go out as fractions of the fund, and the last field is 1 if the bank covers the
    // fee.
    _state.host.send(user, "rSGBI",
                     fields(seat, settings.name, settings.seats, settings.blindMinutes, share(1), share(2), share(3),
                            settings.fee, 0, settings.fee, bank, int(bank >= settings.fee)));
}

// A taken seat is refused even if it is the user's own, so there is no re-buy. The fee leaves the
// bank and its amount is also the starting stack.
bool SitAndGo::buyIn(int user, int seat, const QJsonObject&) {
    if (_state.seats[seat].isTaken() || _state.host.bank(user) < _state.settings.fee)
        return false;
    _state.host.changeBank(user, -_state.settings.fee);
    _seating.seatClient(seat, user, _state.settings.fee);
    fillOrStart();
    return true;
}

// Once play has started the fee is not returned, and the leaver takes the place they have reached.
// Before that it is refunded, and registration starts afresh when no client remains.
void SitAndGo::release(int seat, Chips) {
    if (_state.tournamentRunning) {
        eliminate(seat);
        finishIfWon();
        return;
    }
    _state.host.changeBank(_state.seats[seat].user, _state.settings.fee);
    _seating.vacate(seat);
    if (std::ranges::none_of(_state.seats, &Seat::isClient))
        openRegistration();
}

void SitAndGo::settleStacks(const std::vector<int>& played) {
    // The shortest starting stack goes out first: if two of four players bust in one hand, it
    // takes place 4 and the other place 3.
    for (const int seat : played)
        if (_state.seats[seat].stack == 0)
            eliminate(seat);
    // The blind clock may tick during a hand, so its level is applied here, between hands. At
    // level 2 a small blind of 10 becomes 40.
    _state.blinds = {_state.settings.smallBlind << _blindLevel, _state.settings.bigBlind << _blindLevel};
    _announcer.publish();
    finishIfWon();
}

void SitAndGo::roomEmptied() {
    if (_state.tournamentRunning)
        openRegistration();
}

Chips SitAndGo::prizeFor(int place) const {
    // Percentages beyond the number of seats are dropped and stay in the winner's rest. For a fund
    // of 1001 split 50, 30 and 20, places 2 and 3 get 300 and 200, and the winner 501.
    const int paidPlaces = std::min(int(_state.settings.prizePercent.size()), _state.settings.seats);
    if (place > 1)
        return place > paidPlaces ? 0 : prizeFund() * _state.settings.prizePercent[place - 1] / hundredPercent;
    // The winner takes the rest, so that the whole fund is paid whatever the rounding and the number of seats.
    Chips rest = prizeFund();
    for (int other = 2; other <= paidPlaces; ++other)
        rest -= prizeFor(other);
    return rest;
}

void SitAndGo::openRegistration() {
    _registration.stop();
    _blindClock.stop();
    _blindLevel = 0;
    for (const int seat : _state.takenSeats())
        _seating.vacate(seat);
    _state.tournamentRunning = false;
    _state.blinds = {_state.settings.smallBlind, _state.settings.bigBlind};
    _announcer.publish();
    // At least one seat stays free, so that a client can enter.
    _seating.seatHouseBots(std::min(_state.settings.bots, _state.settings.seats - 1),
                           [this] { return _state.settings.fee; });
}

void SitAndGo::fillOrStart() {
    if (_state.freeSeat()) {
        // Bots arrive one at a time. An entry in between comes through here too and stops the
        // timer if it takes the last seat, so the callback finds a free one.
        _registration.start(pace::botRegistration, [this] {
            _seating.seatBot(*_state.freeSeat(), _state.settings.fee);
            fillOrStart();
        });
        return;
    }
    _registration.stop();
    _state.tournamentRunning = true;
    _announcer.publish();
    raiseBlindsLater();
    _dealer.wake();
}

void SitAndGo::raiseBlindsLater() {
    // Raising ends once the big blind reaches the whole fund, which also bounds the shift.
    if (_state.settings.bigBlind << _blindLevel >= prizeFund())
        return;
    _blindClock.start(std::chrono::minutes(_state.settings.blindMinutes), [this] {
        ++_blindLevel;
        raiseBlindsLater();
    });
}

void SitAndGo::eliminate(int index) {
    // The copy and the count are taken before vacate clears the seat; counting afterwards would
    // make each place one too good.
    const Seat seat = _state.seats[index];
    const int place = int(_state.takenSeats().size());
    _seating.vacate(index);
    if (seat.bot)
        return;
    const Chips prize = prizeFor(place);
    if (prize > 0)
        _state.host.changeBank(seat.user, prize);
    _state.host.recordTournament(seat.user, place);
    _state.host.send(seat.user, "rSGO", fields(place, prize, double(prize) / double(prizeFund()), prizeFund()));
}

void SitAndGo::finishIfWon() {
    const std::vector<int> left = _state.takenSeats();
    // If the others leave during a hand, the decision waits for settleStacks, after the last pot
    // is paid.
    if (_state.hand || left.size() > 1)
        return;
    if (!left.empty())
        eliminate(left.front());
    _registration.start(pace::afterTournament, [this] { openRegistration(); });
}

} // namespace sandbox::table
