/*
 * Translates the state of the table into the messages clients read. As a hand runs, messages go to
 * the whole room, except hole cards and the price of a call, which go to the client concerned.
 * catchUp() replays the hand so far to one user, and the shared builders at the end keep both
 * forms alike. Marker words are stored in the seats as actions happen, and the replay reads them
 * from there.
 */
#include "sandbox/table/Announcer.h"

#include "sandbox/table/Wire.h"

namespace sandbox::table {

void Announcer::handStarted() {
    // "start" clears the last hand's cards only while "turnProgress" is still 0, so the variables follow it.
    sendToAll({"start", fields(_state.handNumber)});
    sendToAll({"dealer", fields(_state.seats[_state.button].user)});
    const std::pair<int, const char*> blinds[] = {{_state.hand->smallBlindSeat(), "SMALL BLIND"},
                                                  {_state.hand->bigBlindSeat(), "BIG BLIND"}};
    for (const auto& [seat, word] : blinds) {
        sendToAll({"rTS", fields(_state.seats[seat].user, word, _state.betOf(seat))});
        _state.seats[seat].markerWord = "BIG BLIND"; // The list of markers has one word for both blinds.
    }
    publish();
    for (const int seat : _state.takenSeats())
        sendHoleCards(seat);
    amountsToCall();
}

void Announcer::acted(int index, poker::Action::Kind kind, Chips amount) {
    // Indexed by the action's kind, so the order must match poker::Action::Kind.
    constexpr const char* words[] = {"FOLD", "CHECK", "CALL", "RAISE"};
    Seat& seat = _state.seats[index];
    // The amount must be above 0, so that a move without chips from an empty stack is not called
    // all in. The message and the stored marker spell the word differently.
    const bool allIn = amount > 0 && _state.stackOf(index) == 0;
    sendToAll({"rTS", fields(seat.user, allIn ? "ALLIN" : words[kind], amount)});
    seat.markerWord = allIn ? "ALL IN" : words[kind];
    publish();
    amountsToCall();
}

void Announcer::amountsToCall() {
    for (const int index : _state.takenSeats()) {
        Seat& seat = _state.seats[index];
        if (!seat.isClient() || !_state.isLive(index))
            continue;
        // A call cannot cost more than the stack: 500 to call with 300 left is announced as 300.
        const Chips amount = std::min(_state.hand->limits(index).toCall, _state.stackOf(index));
        // Stores the new price and compares it with the old: 100 after 100 sends nothing, 300
        // after 100 does.
        if (std::exchange(seat.announcedCall, amount) != amount)
            _state.host.send(seat.user, "rACV", fields(amount));
    }
}

void Announcer::pots(bool withFlyingChips) {
    sendToAll(potsMessage(withFlyingChips));
}

void Announcer::street() {
    sendToAll(streetMessage(_state.hand->board().size()));
}

void Announcer::showdown() {
    sendToAll(showdownMessage());
}

void Announcer::winners(const std::vector<poker::Share>& shares) {
    const std::vector<poker::Pot> unpaid = _state.hand->pots();
    // The client has one marker for all pots and flies it to the winner with whatever it shows.
    if (unpaid.size() > 1)
        sendToAll({"pots", fields(unpaid.back().amount, 0)});

    // The first field counts the pots still to come after this one, so there must be at least one
    // unpaid pot; of three, the message says 2.
    QStringList records = fields(unpaid.size() - 1);
    for (const auto& [seat, amount, shown, kicker] : shares) {
        QStringList indexes;
        if (shown)
            for (const int index : shown->indexes)
                indexes << QString::number(index);
        // A share won without showing has category 0 and no card indexes.
        records << fields(_state.dealtUsers[seat], seat, amount, shown ? int(shown->value.category) : 0, 0,
                          indexes.join(','), shown ? shown->value.name() : QString(), kicker)
                       .join(':');
    }
    sendToAll({"win", {records.join(';')}});
}

void Announcer::catchUp(int user) {
    if (!_state.hand)
        return;
    const auto send = [&](const Message& message) { _state.host.send(user, message.first, message.second); };

    send({"start", fields(_state.handNumber)});
    send({"dealer", fields(_state.dealtUsers[_state.button])});
    if (const auto seat = _state.seatOf(user)) {
        sendHoleCards(*seat);
        // Forgets the last price, so that amountsToCall() below sends it again even if unchanged.
        _state.seats[*seat].announcedCall.reset();
    }
    // A board of four cards replays the flop and then the turn; an empty board replays nothing.
    for (size_t cards = poker::flopSize; cards <= _state.hand->board().size(); ++cards)
        send(streetMessage(cards));
    send(potsMessage(false));

    QStringList words;
    for (const Seat& seat : _state.seats)
        words << seat.markerWord;
    send({"rTSP", {words.join(':')}});

    if (_state.progress == Progress::Betting)
        amountsToCall();
    else if (_state.hand->isContested())
        send(showdownMessage());
}

Announcer::Message Announcer::streetMessage(size_t boardCards) const {
    const QStringList codes = poker::codesOf(_state.hand->board().first(boardCards));
    if (boardCards == poker::flopSize)
        return {"flp", {codes.join(';')}};
    return {boardCards == poker::boardSize ? "rvr" : "trn", {codes.last()}};
}

Announcer::Message Announcer::potsMessage(bool withFlyingChips) const {
    QStringList amounts;
    for (const poker::Pot& pot : _state.hand->pots())
        amounts << QString::number(pot.amount);
    // Pots of 300 and 120 become "300:120"; with no pot yet, a 0 is sent.
    return {"pots", fields(amounts.isEmpty() ? "0" : amounts.join(':'), int(withFlyingChips))};
}

Announcer::Message Announcer::showdownMessage() const {
    QStringList entries;
    for (int seat = 0; seat < _state.settings.seats; ++seat)
        if (_state.hand->player(seat).live)
            entries
                << fields(_state.dealtUsers[seat], seat, poker::codesOf(_state.hand->hole(seat)).join(',')).join(':');
    return {"shw", {entries.join(';')}};
}

void Announcer::sendHoleCards(int seat) {
    // Bots have no client to tell, and a seat that is out of the hand is sent no cards.
    if (_state.seats[seat].isClient() && _state.isLive(seat))
        _state.host.send(_state.seats[seat].user, "pck", {poker::codesOf(_state.hand->hole(seat)).join(';')});
}

} // namespace sandbox::table
