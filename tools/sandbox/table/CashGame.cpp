/*
 * Runs the money side of a cash table: buying in, cashing out and refilling stacks after a hand.
 * What a client adds to the stack leaves the bank, and release() returns the chips it is given;
 * bots are refilled without a bank. A client who goes broke and is not refilled gets a clock in
 * _buyInClocks, which a buy-in or a release removes.
 */
#include "sandbox/table/CashGame.h"

#include "sandbox/table/Pace.h"
#include "sandbox/table/Wire.h"

namespace sandbox::table {

CashGame::CashGame(TableState& state, Announcer& announcer, Seating& seating, Dealer& dealer)
    : Game(state, announcer, seating, dealer) {
    const TableSettings& settings = state.settings;
    seating.seatHouseBots(settings.bots, [&] {
        // Limits of 400 and 1000 with a big blind of 20 give a middle of 700 and 15 steps, so bots
        // bring 700 to 1000, whole big blinds below the maximum.
        const Chips middle = (settings.minBuyIn + settings.maxBuyIn) / 2;
        const Chips steps = (settings.maxBuyIn - middle) / settings.bigBlind;
        return settings.maxBuyIn - state.host.random().bounded(steps + 1) * settings.bigBlind;
    });
}

void CashGame::sendTerms(int user, int seat) {
    _state.host.send(
        user, "rBI",
        fields(seat, _state.host.bank(user), _state.settings.minBuyIn, _state.settings.maxBuyIn, pace::buyIn.count()));
}

bool CashGame::buyIn(int user, int index, const QJsonObject& params) {
    const Chips asked = wholeNumber(params, u"buyin").value_or(0);
    const auto rebuy = wholeNumber(params, u"rebuy");
    const auto topOff = wholeNumber(params, u"topoff");
    // A missing amount counts as 0. Bad requests are reported here, while a bank that is too small
    // or a seat with chips is refused quietly below.
    if (asked < _state.settings.minBuyIn || asked > _state.settings.maxBuyIn || !rebuy || !topOff) {
        _state.host.reportError(QString("a buy-in of %1 is incomplete or outside the table's limits").arg(asked));
        return false;
    }
    // The cashier offers amounts above the bank; whoever picks one brings all they have.
    const Chips amount = std::min(asked, _state.host.bank(user));
    Seat& seat = _state.seats[index];
    if (amount < _state.settings.minBuyIn || seat.stack > 0)
        return false;

    _buyInClocks.erase(index);
    seat.buyIn = amount;
    seat.rebuy = *rebuy != 0;
    seat.topOff = *topOff != 0;
    _state.host.changeBank(user, -amount);
    _seating.seatClient(index, user, amount);
    return true;
}

void CashGame::release(int seat, Chips chips) {
    _buyInClocks.erase(seat);
    // Paid before the seat is vacated, since the user is read from it.
    if (chips > 0)
        _state.host.changeBank(_state.seats[seat].user, chips);
    _seating.vacate(seat);
}

void CashGame::settleStacks(const std::vector<int>& played) {
    for (const int index : played) {
        const Seat& seat = _state.seats[index];
        if (seat.bot) {
            if (seat.stack == 0)
                addChips(index, seat.buyIn, "rRB");
            continue;
        }
        const Chips bank = _state.host.bank(seat.user);
        if (seat.stack == 0) {
            // With topOff the stack goes back to the maximum, with rebuy alone to the seat's
            // buy-in, in both cases no further than the bank allows.
            if (!(seat.rebuy || seat.topOff) || bank < _state.settings.minBuyIn)
                askToBuyInAgain(index);
            else
                addChips(index, std::min(bank, seat.topOff ? _state.settings.maxBuyIn : seat.buyIn), "rRB");
        } else if (const Chips gap = std::min(bank, _state.settings.maxBuyIn - seat.stack); seat.topOff && gap > 0) {
            // A stack of 850 under a maximum of 1000 lacks 150; a bank of 100 adds just 100.
            addChips(index, gap, "rTO");
        }
    }
}

void CashGame::addChips(int index, Chips amount, const QString& announcement) {
    Seat& seat = _state.seats[index];
    seat.stack += amount;
    if (seat.isClient())
        _state.host.changeBank(seat.user, -amount);
    _state.host.sendToAll(announcement, fields(index, seat.user));
    _announcer.publish();
}

void CashGame::askToBuyInAgain(int seat) {
    const int user = _state.seats[seat].user;
    offer(user, seat);
    // Asking again restarts the seat's clock if it has one. The callback keeps the user, not the
    // seat, so it is that user who stands up.
    _buyInClocks.try_emplace(seat, _state.host).first->second.start(pace::buyIn, [this, user] {
        _state.host.send(user, "rBIT", {});
        standUp(user);
    });
}

} // namespace sandbox::table
