/*
 * Builds the poker table from its pieces and leads them through a hand. build() creates the shared
 * facts, then the pieces, then the message handlers, and only then announces the table to the
 * server. From there messages drive the deal, the streets, the showdown and the winners, while
 * room variables drive the turn and the seats. Both routes work on the same turn status in the
 * table facts. A hand is cleared away when the winners have finished, or when too few remain
 * between hands.
 */
#include "table/RoomState.h"

#include "core/TextSafety.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "social/admin/AdminMessageHandler.h"
#include "table/betting/Betting.h"
#include "table/cards/Board.h"
#include "table/cards/HoleCards.h"
#include "table/chat/TableNews.h"
#include "table/chat/TableTalk.h"
#include "table/chips/TableChips.h"
#include "table/chips/Winners.h"
#include "table/chrome/TableChrome.h"
#include "table/seats/SeatGifts.h"
#include "table/seats/Seating.h"
#include "table/seats/Seats.h"
#include "ui/TableJoin.h"

namespace {
// The board index of the first card each street lays: the flop fills 0 to 2, the turn 3 and the
// river 4.
constexpr int FLOP = 0;
constexpr int TURN = 3;
constexpr int RIVER = 4;
} // namespace

void RoomState::build() {
    const int seatCount = ServerTidewire::Instance().getActiveRoom().maxUsers;
    // Checked before anything is built, because the layout covers only this range of seats. On
    // this path the table facts and the piece pointers stay empty.
    if (seatCount < TableLayout::FEWEST_SEATS || seatCount > TableLayout::MOST_SEATS)
        return TableJoin::turnedOutBad();

    RunState::Instance().clientReady = false;
    RunState::Instance()._lastGameId.clear();
    // Texts are only drawn in batches beneath a clip that lies inside the stage's scaling.
    setClip(true);
    // The pieces take a reference to these facts, so they must exist before addPieces() and must
    // not be replaced while the pieces live.
    _table.emplace();
    addPieces();
    followTheHand();
    // Sent after the handlers are registered, so that messages arriving in answer find them in
    // place.
    sendToRoom("sCR");
    updateUserList();
    _gifts->showAll();
    // Its jackpots ask the server for their state, which waits until the table has announced itself.
    _chrome->addFeatureMenu();
}

// In drawing order. The gifts stand above the board, the chips and the buttons. The hole cards come after them, since
// the player's own gift would hide the corner of a neighbour's card at the showdown; the speech bubbles go on top.
void RoomState::addPieces() {
    TableFacts& table = *_table;
    // Besides the drawing order, the construction order matters: later pieces take references to
    // earlier ones. Betting, for example, needs the seats, the action bar and the chips, and the
    // winners need the hole cards.
    _seats = add<Seats>(table);
    _board = add<Board>(table);
    _actionBar = add<ActionBar>(table.mode == TableMode::AllInOrFold);
    _chips = add<TableChips>(table, *_seats);
    _betting = add<Betting>(*this, table, *_seats, *_actionBar, *_chips);
    auto* seating = add<Seating>(*this, table, *_betting);
    _chrome = add<TableChrome>(*this, table, *seating);
    _gifts = add<SeatGifts>(table, *_seats);
    _holeCards = add<HoleCards>(table);
    _winners = add<Winners>(table, *_seats, *_board, *_holeCards, *_chips);
    auto* talk = add<TableTalk>(table, *_seats);
    add<TableNews>(table);
    add<AdminMessageHandler>();

    // Betting has no reference to the board, so this class passes the signal on. It lets the turn
    // row come up once the cards lie.
    listen(_board, &Board::laid, [this] { _betting->onBoardLaid(); });
    listen(_winners, &Winners::finished, &RoomState::cleanTable);
    listen(seating, &Seating::ownSeatChanged, &RoomState::onOwnSeatChanged);
    listen(_chrome, &TableChrome::phraseSent, [talk](const QString& phrase) { talk->showOwnPhrase(phrase); });
}

void RoomState::followTheHand() {
    listen(&ServerTidewire::Instance(), &ServerTidewire::onRoomVariablesUpdate, &RoomState::onRoomVariablesUpdate);
    onMessage("rCRD", [](const Fields&) { RunState::Instance().clientReady = true; });
    onMessage("rPST", &RoomState::onSeatLeft);
    onMessage("start", &RoomState::onStart);
    onMessage("rDB", [this](const Fields& message) {
        _holeCards->forcePlayerSeatCardsVisible();
        _betting->ask(BidParams::read(message));
        _chrome->closeChatForTurn();
    });
    onMessage("flp", [this](const Fields& message) {
        // The three flop cards share field 2, separated by semicolons; the turn and the river
        // carry a single code there.
        const Fields codes = message.split(2, u';');
        _betting->hideControls();
        onStreet(FLOP, {codes.text(0), codes.text(1), codes.text(2)});
    });
    onMessage("trn", [this](const Fields& message) { onStreet(TURN, {message.text(2)}); });
    onMessage("rvr", [this](const Fields& message) { onStreet(RIVER, {message.text(2)}); });
    onMessage("shw", &RoomState::onShowdown);
    onMessage("win", [this](const Fields& message) {
        _betting->hideControls();
        _winners->show(PotResult::read(message));
    });
}

void RoomState::onRoomVariablesUpdate(const QStringList& changed) {
    const Variables& vars = TableFacts::vars();
    // Names are handled in the order given. Those before a repeated turnProgress have taken effect
    // by the time it ends the update; those after it, and the refresh below, are skipped.
    for (const QString& name : changed) {
        if (name == "pc" && _table->turnStatus == TurnStatus::NoHand && vars.integer(name) < 2) {
            cleanTable();
        } else if (name == "turnProgress" && !onTurnProgress()) {
            return;
        } else if (name == "turnAt") {
            _holeCards->forcePlayerSeatCardsVisible();
            _betting->updateTurnAt();
        } else if (name == "sitngoStatus" && _table->mode == TableMode::SitAndGo && !_table->isSeated()) {
            _seats->showSitButtons(vars.integer(name) == 0);
        }
    }
    updateUserList();
}

bool RoomState::onTurnProgress() {
    const TurnStatus status = TableFacts::announcedTurnStatus();
    // The exchange stores the new status even as it compares, so the steps below run once per
    // change. Going from Betting to Showdown clears the toggles and hides the controls.
    if (std::exchange(_table->turnStatus, status) == status)
        return false;
    if (status == TurnStatus::Betting)
        _table->dealerLog.addMessage("--");
    else
        _actionBar->clearToggles();
    if (status == TurnStatus::Showdown)
        _betting->hideControls();
    return true;
}

void RoomState::updateUserList() {
    _seats->refresh();
    _betting->refresh();
    _holeCards->refresh();
    _chips->refresh();
    // New places are given only when centreOn() returns true for the own seat, and only to the
    // pieces arranged around the seats. The refreshes above happen on each call.
    if (_table->isSeated() && _table->layout.centreOn(_table->currentSeat)) {
        _seats->place();
        _holeCards->place();
        _chips->place();
        _gifts->place();
    }
}

void RoomState::onOwnSeatChanged(int formerSeat) {
    _seats->followOwnSeat();
    // Without a valid former seat, as when the player had none before, there are no cards or gifts
    // to take away.
    if (!_table->isSeat(formerSeat))
        return;
    _holeCards->cardsToDealer(formerSeat);
    _gifts->remove(formerSeat);
    _betting->hideControls();
    _actionBar->clearToggles();
}

void RoomState::onSeatLeft(const Fields& message) {
    const int seat = indexIn(message, 3);
    // The number comes from a message, so it is checked before the pieces use it as an index.
    if (!_table->isSeat(seat))
        return;
    _gifts->remove(seat);
    _holeCards->clear(seat);
}

void RoomState::onStart(const Fields& message) {
    // The start message does not rely on a variable update having come first. If turnProgress then
    // arrives with this same value, onTurnProgress() treats it as known.
    _table->turnStatus = TableFacts::announcedTurnStatus();
    _holeCards->beginHand();
    _board->clear();
    // If the room already announces a showdown, the winners on display are left running.
    if (_table->turnStatus != TurnStatus::Showdown)
        _winners->stop();
    _actionBar->clearToggles();

    RunState::Instance()._lastGameId = message.text(2);
    // The log line carries markup, so tags are stripped from the id here, while RunState keeps it
    // as received.
    _table->dealerLog.addMessage("Game ID: <b>" + StringUtil::stripHTML(message.text(2)) + "</b>");
    // Must follow the new turn status, which updateTurnAt() reads to decide whether to show the
    // row of toggles.
    _betting->updateTurnAt();
    for (PlayerAtTable* seat : _seats->all())
        seat->hideWinner();
    TableFacts::play("shuffle");
}

void RoomState::onStreet(int firstCard, const QStringList& codes) {
    // A choice made for the last street must not answer a bid on this one. The row is hidden here
    // too, and updateTurnAt() below shows it again if the player may still act.
    _actionBar->clearToggles();
    _actionBar->hide(ActionBar::ActAuto);
    TableFacts::play("deal");
    _board->lay(firstCard, codes);
    _betting->updateTurnAt();
}

void RoomState::onShowdown(const Fields& message) {
    _betting->onShowdown();
    for (const ShownHand& hand : ShownHand::readAll(message)) {
        const int seat = _seats->seatOf(hand.userId);
        const auto occupant = TableFacts::seatVariable(seat);
        // Skips users without a seat, whose index is negative, players who are out of the hand,
        // and the player's own cards.
        if (seat >= 0 && occupant && !occupant->outOfHand && !TableFacts::isMe(hand.userId))
            _holeCards->reveal(seat, hand.cards);
    }
}

void RoomState::cleanTable() {
    // Also reached between hands, without any winners having been shown. Gifts are left in place,
    // since they do not belong to a hand.
    _betting->endHand();
    _holeCards->endHand();
    _board->clear();
    _chips->clear();
}
