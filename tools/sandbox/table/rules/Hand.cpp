/*
 * Runs the betting and payout of one hand as a state that the caller steps through. While toAct
 * names a seat, limits and act play its turn; collectBets then closes the round and dealStreet
 * opens the next. Chips move from stack to bet to paid, from which the pots are rebuilt on every
 * call. returnUncalledBet has to run before collectBets, which clears the bets it compares.
 */
#include "sandbox/table/rules/Hand.h"

namespace sandbox::poker {

Hand::Hand(const std::vector<Chips>& stacks, int button, Blinds blinds, Deal deal)
    : _deal(std::move(deal)), _button(button), _bigBlind(blinds.big), _betToMatch(blinds.big), _minRaise(blinds.big) {
    for (const Chips stack : stacks)
        _players.push_back({.live = stack > 0, .stack = stack, .actedAt = {}});

    const bool headsUp = std::ranges::count_if(_players, &Player::live) == 2;
    _smallBlindSeat = headsUp ? button : liveSeatAfter(button);
    // Starting the search after the big blind makes that seat the last to be asked. Posting leaves
    // actedAt empty, so it may still raise when everybody has just called.
    _bigBlindSeat = _lastToAct = liveSeatAfter(_smallBlindSeat);
    putIn(_smallBlindSeat, blinds.small);
    putIn(_bigBlindSeat, blinds.big);
}

Cards Hand::cardsOf(int seat) const {
    Cards cards = hole(seat);
    std::ranges::copy(board(), std::back_inserter(cards));
    return cards;
}

bool Hand::isContested() const {
    return std::ranges::count_if(_players, &Player::live) > 1;
}

bool Hand::isDecided() const {
    const bool lastRound = _boardShown == boardSize || std::ranges::count_if(_players, &Player::canBet) < 2;
    // Once a pot is paid its winner has chips again, but not for betting with.
    return _potsPaid > 0 || (lastRound && !toAct());
}

std::vector<Pot> Hand::pots() const {
    std::vector<Stake> stakes;
    for (const Player& player : _players)
        stakes.push_back({player.paid, player.live});
    std::vector<Pot> pots = buildPots(stakes);
    // Paying changes neither paid nor live, so the same pots come back on each call and the paid
    // ones are cut off the end.
    pots.resize(pots.size() - _potsPaid);
    return pots;
}

std::optional<int> Hand::toAct() const {
    for (int step = 1; step <= seatCount(); ++step) {
        const int seat = (_lastToAct + step) % seatCount();
        const Player& player = _players[seat];
        // A seat gets a turn if it owes chips, or if it has not acted this round and some opponent
        // could still answer a bet.
        if (player.canBet() && (limits(seat).toCall > 0 || (!player.actedAt && hasOpponentWithChips(seat))))
            return seat;
    }
    return std::nullopt;
}

Limits Hand::limits(int seat) const {
    const Player& player = _players[seat];
    if (!hasOpponentWithChips(seat)) {
        // Only what the others really have in front of them needs matching, and a raise would find no caller.
        Chips toCall = 0;
        for (const Player& other : _players)
            if (other.live)
                toCall = std::max(toCall, other.bet - player.bet);
        return {toCall, _minRaise, std::min(toCall, player.stack)};
    }
    // An all-in short of a full raise does not reopen the betting for those who have acted.
    const bool mayRaise = !player.actedAt || _betToMatch - *player.actedAt >= _minRaise;
    const Chips toCall = _betToMatch - player.bet;
    // After acting at 100 with a minimum raise of 100, a player facing an all-in of 150 may only
    // call the missing 50, since 150 - 100 is below 100.
    return {toCall, _minRaise, mayRaise ? player.stack : std::min(toCall, player.stack)};
}

Chips Hand::act(const Action& action) {
    const int seat = _lastToAct = toAct().value();
    Player& player = _players[seat];
    Chips taken = 0;
    if (action.kind == Action::Fold) {
        player.live = false;
    } else if (action.kind == Action::Raise) {
        taken = putIn(seat, action.amount);
        // The raise is measured against the old bet to match, so this comes before that is
        // updated. A short all-in leaves the minimum as it was.
        _minRaise = std::max(_minRaise, player.bet - _betToMatch);
        _betToMatch = player.bet;
    } else {
        taken = putIn(seat, limits(seat).toCall);
    }
    player.actedAt = _betToMatch;
    return taken;
}

void Hand::returnUncalledBet() {
    Player& top = *std::ranges::max_element(_players, {}, &Player::bet);
    if (!top.live)
        return;
    Chips called = 0;
    for (const Player& other : _players)
        if (&other != &top)
            called = std::max(called, other.bet);
    // On a tie for the highest bet, called equals it and nothing goes back; with bets of 100 and
    // 60, the first gets 40 back.
    top.stack += top.bet - called;
    top.bet = called;
}

Chips Hand::collectBets() {
    Chips collected = 0;
    for (Player& player : _players) {
        collected += player.bet;
        player.paid += std::exchange(player.bet, 0);
        // Zero matches the cleared bet to match, so toAct finds nobody until dealStreet resets
        // this.
        player.actedAt = 0;
    }
    _betToMatch = 0;
    return collected;
}

void Hand::dealStreet() {
    _boardShown = _boardShown == 0 ? flopSize : _boardShown + 1;
    _lastToAct = _button;
    _minRaise = _bigBlind;
    for (Player& player : _players)
        player.actedAt.reset();
}

std::vector<Share> Hand::sharesOfLastPot() const {
    Pot pot = pots().back();
    if (!isContested())
        return {{pot.contenders.front(), pot.amount, {}, {}}};

    std::ranges::sort(pot.contenders, {},
                      [this](int seat) { return (seat + seatCount() - _button - 1) % seatCount(); });
    std::vector<Share> shares;
    for (const int seat : pot.contenders)
        shares.push_back({seat, 0, bestHand(cardsOf(seat)), {}});

    const auto valueOf = [](const Share& share) { return share.shown->value; };
    // Stability keeps tied winners in order from the button, which decides who gets the odd chips:
    // 101 split by two gives 51 and 50.
    std::ranges::stable_sort(shares, std::greater(), valueOf);
    const HandValue best = valueOf(shares.front());
    const auto runnerUp = std::ranges::find_if(shares, [&](const Share& share) { return valueOf(share) < best; });
    const QString kicker = runnerUp == shares.end() ? QString() : best.kickerAgainst(valueOf(*runnerUp));
    shares.erase(runnerUp, shares.end());

    const Chips winners = std::ssize(shares);
    for (int i = 0; i < winners; ++i) {
        shares[i].amount = pot.amount / winners + (i < pot.amount % winners ? 1 : 0);
        shares[i].kicker = kicker;
    }
    return shares;
}

void Hand::payLastPot() {
    for (const Share& share : sharesOfLastPot())
        _players[share.seat].stack += share.amount;
    ++_potsPaid;
}

Chips Hand::finalStack(int seat) const {
    Hand rest = *this;
    rest.returnUncalledBet();
    rest.collectBets();
    // A showdown needs the whole board; the deal was settled at the start, so the copy can be
    // played out without touching this hand.
    rest._boardShown = boardSize;
    while (!rest.pots().empty())
        rest.payLastPot();
    return rest.player(seat).stack;
}

int Hand::liveSeatAfter(int seat) const {
    do
        seat = (seat + 1) % seatCount();
    while (!_players[seat].live);
    return seat;
}

bool Hand::hasOpponentWithChips(int seat) const {
    return std::ranges::count_if(_players, &Player::canBet) > (_players[seat].canBet() ? 1 : 0);
}

Chips Hand::putIn(int seat, Chips amount) {
    Player& player = _players[seat];
    amount = std::min(amount, player.stack);
    player.stack -= amount;
    player.bet += amount;
    return amount;
}

} // namespace sandbox::poker
