/*
 * Runs one turn at a time, from the question to the action that ends it. Opening a turn fixes its
 * limits, gives it a new id and starts a clock; a client's answer, a bot's decision or the clock
 * then ends in the same final step, which applies the action to the hand and calls back the owner.
 * Answers carry the id of their turn, so late ones can be told from invented ones.
 */
#include "sandbox/table/Turns.h"

#include "sandbox/table/Bots.h"
#include "sandbox/table/Pace.h"
#include "sandbox/table/Wire.h"

#include <QJsonDocument>

namespace sandbox::table {
namespace {

using poker::Action;

constexpr int timeOutsBeforeSittingOut = 2;

} // namespace

Turns::Turns(TableState& state, Announcer& announcer, Seating& seating, std::function<void()> onActed)
    : _state(state), _announcer(announcer), _seating(seating), _onActed(std::move(onActed)), _clock(state.host) {}

void Turns::open(int index) {
    _state.turn = index;
    // Kept for the whole turn: answers are judged by this copy, and a later difference from the
    // hand's limits shows that the turn is outdated.
    _limits = _state.hand->limits(index);
    _clockRestarted = false;
    ++_bidId;
    _announcer.publish();

    const Seat& seat = _state.seats[index];
    if (seat.bot) {
        // The bot decides when the delay is over, not now, so it sees the state of that moment.
        _clock.start(bots::thinkingTime(*seat.bot, _state.host.random()),
                     [this, index] { play(bots::decide(_state, index)); });
        return;
    }
    ask();
    if (_state.isTournament() && seat.absence != Absence::None)
        _clock.start(pace::quickTurn, [this] { play(passiveAction()); });
    else
        startClock();
}

// The turn stands if the hand still waits for the same seat with equal limits; its clock then runs
// on. Otherwise clock and turn are dropped, and no answer counts until a turn is opened again.
bool Turns::withdrawIfOutdated() {
    if (!_state.turn || (_state.hand->toAct() == _state.turn && _state.hand->limits(*_state.turn) == _limits))
        return false;
    _clock.stop();
    _state.turn.reset();
    return true;
}

void Turns::repeatTo(int user) {
    if (_state.turnUser() != user)
        return;
    // The id stays the same, so an answer to either copy of the question is valid.
    ask();
    // The client's ring starts afresh. Follow it once, so that nobody can stall the table this way.
    if (!std::exchange(_clockRestarted, true))
        startClock();
}

void Turns::onBet(int user, const QJsonObject& params) {
    if (!answersOpenTurn(user, params))
        return;
    if (const auto action = readBet(params); action && _limits.allow(*action))
        return playChosen(*action);
    _state.host.reportError(QString("illegal action %1 with %2 to call, a minimum raise of %3 and a maximum bet of %4")
                                .arg(QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact)),
                                     QString::number(_limits.toCall), QString::number(_limits.minRaise),
                                     QString::number(_limits.maxBet)));
}

void Turns::onFold(int user, const QJsonObject& params) {
    if (answersOpenTurn(user, params))
        playChosen({Action::Fold});
}

void Turns::onTimeOut(int user, const QJsonObject& params) {
    if (answersOpenTurn(user, params))
        timeOut();
}

bool Turns::answersOpenTurn(int user, const QJsonObject& params) {
    const qint64 id = wholeNumber(params, u"id").value_or(0);
    // A missing or malformed id becomes 0. If a user was last asked with id 12 and the open turn
    // is 15, then 13 is reported, while 12 is ignored in silence.
    if (id == 0 || id > _lastBidIds.value(user)) {
        _state.host.reportError("an action answers a turn that was never given");
        return false;
    }
    // An older id has merely lost a race with the clock or with the end of the hand.
    return id == _bidId && _state.turnUser() == user;
}

std::optional<Action> Turns::readBet(const QJsonObject& params) const {
    const QString type = params["type"].toString();
    const auto amount = wholeNumber(params, u"amount");
    // ALL-IN is always sent as a raise, also where the stack only covers a call.
    if (type == "raise" && amount == _limits.maxBet)
        return _limits.allIn();
    // At an all-in-or-fold table the full bet above is the only one accepted.
    if (!amount || _state.settings.kind == TableKind::AllInOrFold)
        return std::nullopt;
    if (type == "raise")
        return Action{Action::Raise, *amount};
    if ((type == "call" || type == "check") && amount == _limits.toCall)
        return Action{type == "call" ? Action::Call : Action::Check};
    return std::nullopt;
}

Action Turns::passiveAction() const {
    // Folds there even where checking would cost nothing, because a check is not among the
    // choices.
    return _state.settings.kind == TableKind::AllInOrFold ? Action{Action::Fold} : _limits.checkOrFold();
}

void Turns::ask() {
    _lastBidIds[_state.turnUser()] = _bidId;
    // A call can exceed the stack: 80 chips against 100 would give -20, so 0 is sent. With 500
    // chips it is 400.
    const Chips maxRaise = std::max<Chips>(0, _limits.maxBet - _limits.toCall);
    _state.host.send(
        _state.turnUser(), "rDB",
        fields(_limits.toCall, _limits.minRaise, maxRaise, _limits.maxBet, _state.betOf(*_state.turn), _bidId));
}

void Turns::startClock() {
    _clock.start(std::chrono::seconds(_state.settings.turnSeconds) + pace::turnGrace, [this] { timeOut(); });
}

void Turns::timeOut() {
    // Playing clears the turn, so the seat is noted beforehand.
    const int seat = *_state.turn;
    play(passiveAction());
    if (++_state.seats[seat].timeOutsInARow >= timeOutsBeforeSittingOut)
        _seating.sitOut(seat, Absence::TimedOut);
}

void Turns::playChosen(const Action& action) {
    const int seat = *_state.turn;
    // Any accepted action of the player's own breaks the row of time-outs and, after the play,
    // ends an absence that time-outs caused. One they asked for remains.
    _state.seats[seat].timeOutsInARow = 0;
    play(action);
    if (_state.seats[seat].absence == Absence::TimedOut)
        _seating.sitIn(seat, "action");
}

void Turns::play(const Action& action) {
    _clock.stop();
    // The turn is closed before the hand moves on, because the callback may open the next one.
    // Needs an open turn.
    const int seat = *std::exchange(_state.turn, std::nullopt);
    _announcer.acted(seat, action.kind, _state.hand->act(action));
    _onActed();
}

} // namespace sandbox::table
