/*
 * Plays a hand as a chain of short steps, where a step changes the hand, announces the change and
 * leaves the next step to a timer. Betting alternates between an open turn and continueRound until
 * nobody is left to act; closeRound then gathers the bets, and afterRound deals another street or
 * moves to the result. Pots are announced and paid one by one before finishHand copies the chips
 * back to the seats. The hand in the shared table state must exist from startHand until
 * finishHand, because the steps in between read it unchecked.
 */
#include "sandbox/table/Dealer.h"

#include "sandbox/table/Bots.h"
#include "sandbox/table/Experience.h"
#include "sandbox/table/Pace.h"

namespace sandbox::table {

// The callback uses _nextStep, which is constructed after _turns, so it must not run during
// construction.
Dealer::Dealer(TableState& state, Announcer& announcer, Seating& seating,
               std::function<void(const std::vector<int>&)> onHandOver)
    : _state(state), _announcer(announcer),
      _turns(state, announcer, seating, [this] { after(pace::action, &Dealer::continueRound); }),
      _onHandOver(std::move(onHandOver)), _nextStep(state.host) {}

// The check for a pending step keeps repeated calls from restarting the delay or displacing a step
// of a hand.
void Dealer::wake() {
    if (canDeal() && !_nextStep.isActive())
        after(pace::beforeHand, &Dealer::startHand);
}

Chips Dealer::withdraw(int index) {
    Seat& seat = _state.seats[index];
    if (!seat.playing)
        return seat.stack;

    poker::Hand& hand = *_state.hand;
    // A player who has folded, or whose hand is decided, has nothing left to forfeit.
    if (hand.player(index).live && !hand.isDecided()) {
        hand.forfeit(index);
        if (_turns.withdrawIfOutdated())
            after(pace::action, &Dealer::continueRound);
        _announcer.acted(index, poker::Action::Fold, 0);
    }
    // Whoever leaves a hand that is already decided keeps what it is about to pay them.
    seat.stack = hand.isDecided() ? hand.finalStack(index) : hand.player(index).stack;
    // From here on finishHand leaves the seat out of the played list, and it earns no experience.
    seat.playing = false;
    // A client hides its action bar only on seeing its own seat out of the hand, so show that before the seat goes.
    _announcer.publish();
    return seat.stack;
}

bool Dealer::canDeal() const {
    return !_state.hand && !_held && !_state.clients.isEmpty() && _state.readySeats().size() > 1 &&
           (_state.tournamentRunning || !_state.isTournament());
}

void Dealer::after(std::chrono::milliseconds delay, void (Dealer::*step)()) {
    _nextStep.start(delay, [this, step] { (this->*step)(); });
}

// The conditions are tested again because players may have left during the delay since wake().
void Dealer::startHand() {
    if (!canDeal())
        return;
    const std::vector<int> ready = _state.readySeats();
    // With seats 1, 4 and 6 ready, a button at 4 moves to 6 and a button at 6 wraps to 1. This
    // also works when the old button seat is no longer ready, but it needs the list in ascending
    // order.
    const auto nextButton = std::ranges::upper_bound(ready, _state.button);
    _state.button = nextButton == ready.end() ? ready.front() : *nextButton;

    std::vector<Chips> stacks(_state.seats.size());
    // Kept until finishHand even if the player stands up, so that a request to sit down again
    // during this hand can be recognised.
    _state.dealtUsers.fill(nobody, _state.settings.seats);
    for (const int index : ready) {
        Seat& seat = _state.seats[index];
        stacks[index] = seat.stack;
        _state.dealtUsers[index] = seat.user;
        seat.playing = true;
        seat.announcedCall.reset();
    }
    _nextDeal.complete(_state.settings.seats, _state.host.random());
    // The exchange leaves an empty deal behind, so a stacked deck serves one hand.
    _state.hand.emplace(stacks, _state.button, _state.blinds, std::exchange(_nextDeal, {}));
    _state.progress = Progress::Betting;
    ++_state.handNumber;

    _announcer.handStarted();
    after(pace::holeCards, &Dealer::continueRound);
}

void Dealer::continueRound() {
    if (const auto seat = _state.hand->toAct())
        _turns.open(*seat);
    else
        closeRound();
}

void Dealer::closeRound() {
    // This comes before collectBets so that the uncalled part goes back to its owner instead of
    // into a pot.
    _state.hand->returnUncalledBet();
    _announcer.publish();
    _announcer.pots(_state.hand->collectBets() > 0);
    for (Seat& seat : _state.seats)
        seat.markerWord.clear();
    _announcer.publish();
    _announcer.amountsToCall();
    after(pace::sweep, &Dealer::afterRound);
}

// A decided hand may still lack board cards, as when players are all in. If it is contested, the
// hands are shown first and the board is run out afterwards.
void Dealer::afterRound() {
    if (!_state.hand->isDecided()) {
        after(dealStreet(), &Dealer::continueRound);
        return;
    }
    _state.progress = Progress::Result;
    _announcer.publish();
    if (_state.hand->isContested()) {
        _announcer.showdown();
        after(pace::reveal, &Dealer::runOutBoard);
    } else {
        announcePot();
    }
}

std::chrono::milliseconds Dealer::dealStreet() {
    _state.hand->dealStreet();
    _announcer.street();
    return _state.hand->board().size() == poker::flopSize ? pace::flop : pace::turnOrRiver;
}

void Dealer::runOutBoard() {
    // With the hands face up after the flop, the turn and the river each take 900 + 700 = 1600 ms
    // before the first pot is announced.
    if (_state.hand->board().size() < poker::boardSize)
        after(dealStreet() + pace::suspense, &Dealer::runOutBoard);
    else
        announcePot();
}

void Dealer::announcePot() {
    const std::vector<poker::Share> shares = _state.hand->sharesOfLastPot();
    // Collected over all pots, since payLastPot takes a pot away and the experience is worked out
    // after the last one.
    _wins.insert(_wins.end(), shares.begin(), shares.end());
    _announcer.winners(shares);
    after(pace::potFlight, &Dealer::payPot);
}

void Dealer::payPot() {
    _state.hand->payLastPot();
    _announcer.pots(false);
    _announcer.publish();
    if (!_state.hand->pots().empty()) {
        after(pace::betweenPots, &Dealer::announcePot);
        return;
    }
    // Both calls come before finishHand, which resets the hand and the playing flags.
    awardExperience(_state, _wins);
    bots::chat(_state, _wins);
    _wins.clear();
    after(_state.hand->isContested() ? pace::afterShowdown : pace::afterWalkover, &Dealer::finishHand);
}

void Dealer::finishHand() {
    std::vector<int> played = _state.takenSeats();
    std::erase_if(played, [this](int seat) { return !_state.seats[seat].playing; });
    // The seats still hold their stacks from the start of the hand here, so the sort must precede
    // the loop that overwrites them. Equal stacks keep their seat order.
    std::ranges::stable_sort(played, {}, [this](int seat) { return _state.seats[seat].stack; });

    for (const int index : _state.takenSeats()) {
        Seat& seat = _state.seats[index];
        // A nextStack replaces the result of the hand once and is then cleared.
        seat.stack = std::exchange(seat.nextStack, std::nullopt).value_or(_state.stackOf(index));
        seat.playing = false;
    }
    _state.hand.reset();
    _state.dealtUsers.clear();
    _state.progress = Progress::NoHand;
    _announcer.publish();

    // The hand is gone by now, so seats may be vacated here; wake() then judges who is left.
    _onHandOver(played);
    wake();
}

} // namespace sandbox::table
