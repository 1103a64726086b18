/*
 * Shows who won a pot: it writes to the dealer's log, sends the chips across the felt and raises
 * the winning cards for a while. show() pays each winner in turn while _lifted gathers the cards,
 * then play() animates that set on one timeline, whose last step emits finished(). stop() ends the
 * animation and puts the cards down.
 */
#include "table/chips/Winners.h"

#include "core/TextSafety.h"
#include "services/RunState.h"
#include "table/cards/Board.h"
#include "table/cards/CardSlot.h"
#include "table/cards/HoleCards.h"
#include "table/chips/TableChips.h"
#include "table/model/TableFacts.h"
#include "table/seats/Seats.h"

namespace {
constexpr int NOBODY = -1;
constexpr int HOLE_CARDS = 2;
constexpr double LIFT = 0.01;
constexpr double UP_SECONDS = 0.6;
constexpr double PAUSE_SECONDS = 2;
constexpr double DOWN_SECONDS = 0.1;
} // namespace

void Winners::show(const PotResult& pot) {
    // An empty result leaves the pot shown before untouched and emits no finished() of its own.
    if (pot.winners.isEmpty())
        return;
    // This must come before the payouts, which refill _lifted: stop() empties that set.
    stop();
    const bool active = RunState::Instance().activated;
    // Each winner is cheered, so a split pot sounds as many times as it has winners.
    for (qsizetype index = 0; index < pot.winners.size(); ++index) {
        if (pot.winners[index].atShowdown)
            payAtShowdown(pot, index);
        else
            payUncontested(pot, pot.winners[index]);
        if (active)
            TableFacts::play("winner");
    }
    // Emptied, not merely faded out: the next pot of a catch-up must show again.
    if (!TableFacts::animates())
        _chips.clearPots();
    if (!active)
        return;

    _winAnim = timeline();
    // The lifts are inserted at time 0, so this wait spans them and the pause starts at 0.6 s.
    // Without a showdown no card is lifted and the pause starts at once.
    if (std::ranges::any_of(pot.winners, &PotResult::Winner::atShowdown))
        _winAnim.wait(UP_SECONDS);
    play();
}

void Winners::stop() {
    _winAnim.stop();
    for (CardSlot* card : std::exchange(_lifted, {}))
        card->setLift(0);
}

void Winners::payAtShowdown(const PotResult& pot, qsizetype index) {
    const PotResult::Winner& winner = pot.winners[index];
    // A winner who has left the room gets -1: no frame and no flying chips, but still a log line
    // under the seat number from the message.
    const int seat = TableFacts::user(winner.userId) ? _seats.seatOf(winner.userId) : -1;
    if (seat >= 0)
        _seats.at(seat).showWinner();
    if (!RunState::Instance().activated)
        return;

    // The amount and the hand are stripped before the line's own bold tags go in, since stripping
    // the whole line would remove those too.
    const QString line = "won " + pot.potName() + u'(' + StringUtil::stripHTML(longCash(winner.amount)) + ") with <b>" +
                         StringUtil::stripHTML(winner.handText) + "</b>";
    addBestHand(winner, seat >= 0 ? seat : winner.seat);
    if (seat < 0)
        return _table.dealerLog.addMessage("[Seat #" + QString::number(winner.seat + 1LL) + "] " + line);
    writeLine(seat, line);

    if (!TableFacts::animates())
        return;
    if (pot.winners.size() > 1)
        _chips.share(index).movePot(_table.layout.seat(seat), winner.amount);
    else
        _chips.pot(0).movePot(_table.layout.seat(seat), _chips.pot(0).value());
}

void Winners::payUncontested(const PotResult& pot, const PotResult::Winner& winner) {
    const int seat = _seats.seatOf(winner.userId);
    if (seat >= 0)
        writeLine(seat, StringUtil::stripHTML("won " + pot.potName() + " (" + longCash(winner.amount) + u')'));
    if (!TableFacts::animates())
        return;

    ChipStash& marker = _chips.pot(pot.potIndex);
    if (winner.userId == NOBODY)
        _chips.pot(0).movePot(_table.layout.dealer(), marker.value());
    else if (seat >= 0)
        marker.movePot(_table.layout.seat(seat), marker.value());
}

void Winners::writeLine(int seat, const QString& markup) {
    if (const User* user = TableFacts::user(_seats.at(seat).id()))
        _table.dealerLog.addUserMessage(user->id, realName(*user), TableLog::seatColour(seat), markup, false);
}

void Winners::addBestHand(const PotResult::Winner& winner, int seat) {
    for (const int card : winner.bestHand) {
        // Cards 0 and 1 are the winner's hole cards and the board follows, so card 4 is board card
        // 2. A -1 matches neither branch. As _lifted is a set, a board card shared by two winners
        // is raised once.
        if (card >= HOLE_CARDS && card < HOLE_CARDS + Board::CARDS)
            _lifted << _board.cards()[card - HOLE_CARDS];
        else if (card >= 0 && card < HOLE_CARDS && _table.isSeat(seat))
            _lifted << _holeCards.of(seat)[card];
    }
}

void Winners::play() {
    for (CardSlot* card : std::as_const(_lifted))
        _winAnim.insert(0, card, UP_SECONDS).to("lift", LIFT * stageHeight()).ease(Ease::SineOut);
    _winAnim.wait(PAUSE_SECONDS);
    for (CardSlot* card : std::as_const(_lifted))
        _winAnim.insert(UP_SECONDS + PAUSE_SECONDS, card, DOWN_SECONDS).to("lift", 0);
    _winAnim.call([this] { emit finished(); });
}
