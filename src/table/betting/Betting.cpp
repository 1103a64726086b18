/*
 * Follows whose turn it is, offers the player the matching buttons and sends the answer to the
 * room. A bid request enters through ask(), which stores the bid and moves the turn to the player;
 * then either a toggle chosen beforehand answers after a short delay, or the buttons are shown.
 * Pressed buttons and toggles meet in answer(), which sends the message and clears the controls.
 * The stored bid supplies the id and the amounts, so nothing is answered before the first request.
 */
#include "table/betting/Betting.h"

#include "services/ServerTidewire.h"
#include "table/betting/Popup_RaiseOptions.h"
#include "table/chips/TableChips.h"
#include "table/model/TableFacts.h"
#include "table/seats/Seats.h"
#include "ui/Root.h"

namespace {

using enum ActionBar::Control;

/// A touch left of this part of the stage's width closes the raise picker.
constexpr double PICKER_EDGE = 0.7;
const QString ALL_IN_ACTION = "allin_button";

// What a toggle turns into. The action stays empty for all in, because answer() puts in
// ALL_IN_ACTION itself.
struct Answer {
    ActionBar::Control button;
    QString action;
};

// `free` means there is nothing to call. AutoCheckFold checks when the call is 0 and folds when it
// is 50. NoToggle does not get here, since checkToggles() returns first.
Answer answerOf(ActionBar::Toggle toggle, bool free) {
    switch (toggle) {
    case ActionBar::AutoCall:
        return free ? Answer{Check, "auto_check"} : Answer{Call, "auto_call"};
    case ActionBar::AutoCallAny:
        return free ? Answer{Check, "auto_check"} : Answer{Call, "auto_call_any"};
    case ActionBar::AutoCheckFold:
        return {free ? Check : Fold, "auto_check_fold"};
    case ActionBar::AutoAllIn:
        return {AllIn, {}};
    default:
        return {Fold, "auto_fold"};
    }
}

} // namespace

void Betting::build() {
    // Takes up the turn the room already names, so the bar is right even when the table is opened
    // in the middle of a hand.
    _turnAtId = TableFacts::announcedTurn();
    if (!isMyTurn()) {
        _bar.setValueToCall({});
        _bar.hide(ActNormal | Call);
    } else {
        _bar.show(ActNormal);
    }
    listen(&_bar, &ActionBar::triggered, &Betting::onButton);
    for (const PlayerAtTable* seat : _seats.all())
        listen(seat, &PlayerAtTable::timedOut, &Betting::onBidTimeout);
    listen(&Root::Instance(), &Root::stateTouched, [this](QPointF point) {
        // On a stage 1000 wide, a touch at 700 closes the picker and one at 701 leaves it open.
        if (point.x() <= PICKER_EDGE * stageWidth())
            closeRaise();
    });
    onMessage("rACV", [this](const Fields& message) { _bar.setAutoCallAmount(chipsIn(message, 2)); });
}

bool Betting::isMyTurn() const {
    return TableFacts::isMe(_turnAtId);
}

bool Betting::isInHand() const {
    const auto own = TableFacts::seatVariable(_table.currentSeat);
    return _table.isSeated() && own && own->mayAct();
}

void Betting::refresh() {
    const int me = ServerTidewire::Instance().getMyUserId();
    // If the stacks lack the player, the last known cash stays. Falling back to 0 would keep
    // showTurnRow() from showing the row.
    _playerCash = TableFacts::stacks().value(me, _playerCash);
    if (_table.isSeated() && !isInHand())
        hideControls();
}

void Betting::ask(const BidParams& bid) {
    // Stored first, because the toggles and the buttons below are both worked out from it.
    _bidParams = bid;
    closeRaise();
    updateTurnAt(true);
    if (!checkToggles())
        offerButtons();
}

void Betting::updateTurnAt(bool thisClient) {
    // A bid request is proof enough that the turn is the player's, so it does not wait for the
    // room variable to say so.
    _turnAtId = thisClient ? ServerTidewire::Instance().getMyUserId() : TableFacts::announcedTurn();
    if (thisClient)
        TableFacts::play("beep");
    // Stops the clock at the previous seat, and so must come before _turnAtSeat is overwritten
    // below.
    stopTurnClock();

    if (isMyTurn()) {
        showTurnRow();
    } else {
        closeRaise();
        _bar.hide(ActNormal | Fold | Check | Call | Raise);
        _bar.setValueToCall({});
        // The toggles are for a player who waits but can still act in this hand; others get
        // neither row.
        if (_table.turnStatus == TurnStatus::Betting && isInHand())
            _bar.show(ActAuto);
    }

    if (const int seat = _seats.seatOf(_turnAtId); seat >= 0) {
        _turnAtSeat = seat;
        _seats.at(seat).startTimer(TableFacts::turnSeconds());
    }
}

void Betting::showTurnRow() {
    // A player without chips left has nothing to decide, so the row is not brought up.
    if (_playerCash == 0)
        return;
    _bar.show(ActNormal);
    _bar.hide(ActAuto);
}

void Betting::onBoardLaid() {
    if (_table.turnStatus == TurnStatus::Betting && isMyTurn())
        showTurnRow();
}

void Betting::offerButtons() {
    if (_table.mode == TableMode::AllInOrFold)
        return _bar.show(Fold | AllIn);
    const BidParams& bid = *_bidParams;
    const bool free = bid.toCall == 0;
    _bar.show(Fold);
    _bar.show(Check, free);
    _bar.show(Call, !free);
    // With 50 to call and a limit of 200, call shows 50 and raise is offered. With a limit of 40,
    // call shows 40 and raise is hidden, since the call already takes everything.
    _bar.show(Raise, bid.maxBet > bid.toCall);
    _bar.setValueToCall(free ? QString() : shortCash(std::min(bid.toCall, bid.maxBet)));
}

bool Betting::checkToggles() {
    if (_bar.selected() == ActionBar::NoToggle)
        return false;
    // The answer is fixed now, because the toggle is cleared on the next line and the timer needs
    // its own copy. Stopping the old timer leaves at most one answer waiting.
    const Answer chosen = answerOf(_bar.selected(), _bidParams->toCall == 0);
    _bar.clearToggles();
    _autoAction.stop();
    _autoAction = onceInMs(AUTO_ACTION_DELAY_MS, [this, chosen] { answer(chosen.button, chosen.action); });
    return true;
}

void Betting::onButton(ActionBar::Control button) {
    if (!_bidParams)
        return;
    // Raise only opens the picker. CompleteRaising needs it open, since answer() reads the amount
    // from it.
    if (button == Raise)
        openRaise();
    else if (button != CompleteRaising || _raise)
        answer(button);
}

void Betting::answer(ActionBar::Control button, const QString& action) {
    const BidParams bid = *_bidParams;
    const auto bet = [&](const char* type, double amount, const QString& how) {
        sendToRoom("aBR", {{"id", bid.id}, {"amount", amount}, {"type", type}, {"action", how}});
    };
    if (button == Fold)
        sendToRoom("aF", {{"id", bid.id}, {"action", action}});
    else if (button == Check)
        bet("check", 0, action);
    else if (button == Call)
        bet("call", bid.toCall, action);
    else if (button == AllIn)
        bet("raise", bid.maxBet, ALL_IN_ACTION);
    else
        bet("raise", _raise->currentAmount(), _raise->goingAllIn() ? ALL_IN_ACTION : QString(""));

    // Comes after the sending, because hideControls() disposes of the picker whose amount was just
    // read. Stopping the timer keeps a waiting automatic answer from following a pressed button.
    _autoAction.stop();
    hideControls();
    forceStopMyTimer();
    // A check gets the "call" image as well. All in is left out here.
    if (_table.isSeated() && button != AllIn)
        _chips.bet(_table.currentSeat)
            .SetImageType(button == Fold              ? "fold"
                          : button == CompleteRaising ? "raise"
                                                      : "call");
}

void Betting::openRaise() {
    closeRaise();
    const BidParams& bid = *_bidParams;
    // The lowest raise is capped by the limit: 50 to call plus a minimum raise of 100 gives 150,
    // but with a limit of 120 the picker starts at 120.
    _raise = _screen.add<Popup_RaiseOptions>(std::min(bid.toCall + bid.minRaise, bid.maxBet), bid.maxBet,
                                             TableFacts::vars().number("blindSmall"), _chips.potTotal());
    _bar.hide(ActAuto | Raise);
    _bar.show(CompleteRaising);
}

void Betting::closeRaise() {
    if (!_raise)
        return;
    // The pointer is emptied as the picker goes, so that onButton() ignores a late CompleteRaising
    // and a second closeRaise() does nothing.
    std::exchange(_raise, nullptr)->dispose();
    _bar.hide(CompleteRaising);
    _bar.show(Raise);
}

void Betting::hideControls() {
    closeRaise();
    // Must follow closeRaise(), which switches the raise button back on; with its row hidden, that
    // button is not seen.
    _bar.hide(ActNormal | ActAuto);
}

void Betting::stopTurnClock() {
    if (_table.isSeat(_turnAtSeat))
        _seats.at(_turnAtSeat).stopTimer();
}

void Betting::forceStopMyTimer() {
    if (_table.isSeated())
        _seats.at(_table.currentSeat).stopTimer();
}

void Betting::onBidTimeout() {
    closeRaise();
    _bar.hide(ActNormal);
    // The clocks of all seats lead here, so the turn is checked before the timeout is reported as
    // the player's own.
    if (_bidParams && isMyTurn())
        sendToRoom("aFT", {{"id", _bidParams->id}});
}

void Betting::onShowdown() {
    // Only the id is renewed; the clock stopped next is the one at the seat that last had the
    // turn.
    _turnAtId = TableFacts::announcedTurn();
    stopTurnClock();
    hideControls();
    _bar.clearToggles();
    _bar.hide(Fold | Call | Raise);
    _bar.setValueToCall({});
}

void Betting::endHand() {
    for (PlayerAtTable* seat : _seats.all())
        seat->stopTimer();
    hideControls();
    _bar.clearToggles();
    // An amount of 0 sets the toggle's label back to "CHECK" for the next hand.
    _bar.setAutoCallAmount(0);
}
