/*
 * Shows the two cards of a seat and moves them in from the dealer. A seat has two slots and one
 * motion timeline, which clear stops before it empties the slots and reveal finishes before it
 * adds new moves. The player's own codes arrive by message and are kept until beginHand drops
 * them. Animated and direct paths share backPoint and facePoint, so both end at the same places.
 */
#include "table/cards/HoleCards.h"

#include "core/TextSafety.h"
#include "services/Cache.h"
#include "table/cards/Card.h"
#include "table/cards/CardSlot.h"
#include "table/model/Glide.h"
#include "table/model/TableFacts.h"

#include <QtMath>

namespace {

constexpr QSizeF BACK_SIZE(0.055, 0.08);
// Backs overlap: the second lies 0.65 * 0.055 = 0.03575 stage heights to the right of the first.
constexpr double BACK_STEP = 0.65 * BACK_SIZE.width();
constexpr double FACE_SCALE = 1.5;
/// Faces stand side by side, half a face to either side of their middle.
constexpr double FACE_STEP = FACE_SCALE * BACK_SIZE.width();
constexpr std::array FACE_TILT{qRadiansToDegrees(-0.05), qRadiansToDegrees(0.05)};
constexpr double OWN_ROW = 0.92;
/// On a wide stage the own cards stand under the seat. On a tablet's narrower one they would reach over the action
/// bar's leftmost button, so they stop short of it: at the bar's width in buttons, plus its gaps and a tilted face.
constexpr double BAR_BUTTON = 0.14;
constexpr double BAR_BUTTONS = 4;
constexpr double ALL_IN_OR_FOLD_BAR_BUTTONS = 3;
constexpr double OWN_ROW_CLEARANCE = 0.12;
/// A table of four has the own seat at the top, where only its left side has room beside the large clock.
constexpr QPointF OWN_CARDS_BESIDE_SEAT(-0.22, 0.025);
constexpr double MOVE_SECONDS = 0.3;
constexpr double SECOND_CARD_SECONDS = 0.6;
const QString MISSING_CODE = "Xx";

// Writes the rank T as 10 for the dealer log, so Th becomes 10h.
QString spelt(QString code) {
    if (const qsizetype ten = code.indexOf(u'T'); ten >= 0)
        code.replace(ten, 1, "10");
    return StringUtil::stripHTML(code);
}

} // namespace

void HoleCards::build() {
    Cache::ClearCards();
    const QSizeF size = BACK_SIZE * stageHeight();
    for (int seat = 0; seat < _table.seatCount; ++seat) {
        auto* pair = new QQuickItem(this);
        pair->setObjectName("hand" + QString::number(seat));
        _seatCards.push_back({{new CardSlot(size, pair), new CardSlot(size, pair)}, timeline()});
    }
    onMessage("pck", &HoleCards::onOwnCards);
}

void HoleCards::onOwnCards(const Fields& message) {
    const Fields codes = message.split(2, u';');
    // An empty field becomes Xx, which isFace rejects, so that card shows a back on both sides.
    const auto code = [&](int idx) { return codes.text(idx).isEmpty() ? MISSING_CODE : codes.text(idx); };
    _myCardsData = {code(0), code(1)};
    // While this is set, forcePlayerSeatCardsVisible returns early and cannot start a second
    // reveal over this one.
    _revealingClientCards = true;
    _table.dealerLog.addMessage("You were dealt: " + spelt(code(0)) + ", " + spelt(code(1)));
    if (_table.isSeated()) {
        // Emptied slots make turnUp bring both cards from the dealer.
        clear(_table.currentSeat);
        reveal(_table.currentSeat, *_myCardsData);
    }
}

void HoleCards::forcePlayerSeatCardsVisible() {
    const int seat = _table.currentSeat;
    if (!_table.isSeated() || _revealingClientCards || !_myCardsData)
        return;
    if (const auto own = TableFacts::seatVariable(seat); own && !own->outOfHand && of(seat)[0]->isEmpty())
        reveal(seat, *_myCardsData);
}

void HoleCards::refresh() {
    for (int seat = 0; seat < _table.seatCount; ++seat) {
        if (const auto occupant = TableFacts::seatVariable(seat); occupant && !occupant->outOfHand)
            cardsToPlayer(seat);
        else
            cardsToDealer(seat);
    }
}

void HoleCards::cardsToPlayer(int seat) {
    const bool hasBoth = std::ranges::none_of(of(seat), &CardSlot::isEmpty);
    // A seat that already has both cards is left alone, so repeated refreshes do not deal to it
    // again. The own seat is skipped because its cards come through onOwnCards.
    if (_table.turnStatus != TurnStatus::Betting || seat == _table.currentSeat || hasBoth)
        return;
    clear(seat);
    for (const int idx : {0, 1}) {
        setSeatCard(seat, idx, Card::BACK);
        if (!TableFacts::animates())
            continue;
        CardSlot* slot = of(seat)[idx];
        // setSeatCard has already put the slot in its resting place, so the starting point must be
        // set after it.
        slot->setPosition(_table.layout.dealer());
        slot->setOpacity(0.5);
        glide(_seatCards[seat].motion.append(slot, MOVE_SECONDS), backPoint(seat, idx)).to("opacity", 1);
    }
}

void HoleCards::cardsToDealer(int seat) {
    if (_table.turnStatus != TurnStatus::Showdown)
        clear(seat);
}

void HoleCards::clear(int seat) {
    // Stopping comes first, or a queued step could put a card back into an emptied slot.
    std::exchange(_seatCards[seat].motion, timeline()).stop();
    for (CardSlot* slot : of(seat))
        slot->hold({});
}

void HoleCards::beginHand() {
    _myCardsData.reset();
    if (_table.turnStatus == TurnStatus::Betting)
        resetCards();
    // The comparison relies on the order of TurnStatus: a status before Betting empties the seats,
    // while Betting itself has been handled by resetCards.
    for (int seat = 0; seat < _table.seatCount && _table.turnStatus < TurnStatus::Betting; ++seat)
        clear(seat);
}

void HoleCards::endHand() {
    _revealingClientCards = false;
    for (int seat = 0; seat < _table.seatCount; ++seat)
        clear(seat);
}

void HoleCards::resetCards() {
    for (int seat = 0; seat < _table.seatCount; ++seat) {
        // A seat with an empty slot gets no backs here; only complete pairs are renewed.
        if (seat == _table.currentSeat || std::ranges::any_of(of(seat), &CardSlot::isEmpty))
            continue;
        clear(seat);
        for (const int idx : {0, 1})
            setSeatCard(seat, idx, Card::BACK);
    }
}

void HoleCards::reveal(int seat, const CardPair& codes) {
    std::exchange(_seatCards[seat].motion, timeline()).finish();
    for (const int idx : {0, 1}) {
        if (TableFacts::animates())
            turnUp(seat, idx, codes[idx]);
        else
            setSeatCard(seat, idx, codes[idx]);
    }
}

void HoleCards::setSeatCard(int seat, int idx, const QString& code) {
    of(seat)[idx]->hold(code);
    // Whatever is not BACK rests as a face, so even Xx takes a face's place, size and tilt.
    rest(seat, idx, code.compare(Card::BACK, Qt::CaseInsensitive) != 0);
}

// A card comes from the dealer unless its back lies there already; then it flips, grows, and the pair fans out.
void HoleCards::turnUp(int seat, int idx, const QString& code) {
    CardSlot* slot = of(seat)[idx];
    Timeline& motion = _seatCards[seat].motion;
    // The second card starts at 0.6 seconds. Coming from the dealer, it flies until 0.9, flips
    // until 1.2 and grows until 1.5, because next advances the time by 0.3 per move.
    double time = idx * SECOND_CARD_SECONDS;
    const auto next = [&](CardSlot* target) {
        return motion.insert(std::exchange(time, time + MOVE_SECONDS), target, MOVE_SECONDS).ease(Ease::InOut);
    };
    const auto putFaceDown = [slot, code] {
        slot->hold(code);
        slot->setTurn(CardSlot::FACE_DOWN);
    };

    // This has to be read before putFaceDown, which fills the slot.
    const bool fromDealer = slot->isEmpty();
    // The second card is swapped only at its own time, so a back lying there stays in view until
    // then.
    if (idx == 0)
        putFaceDown();
    else
        motion.insert(time, slot, 0).then(putFaceDown);
    if (fromDealer) {
        // The slot may still have the scale and tilt of an earlier face, which rest takes back
        // before the flight.
        rest(seat, idx, false);
        slot->setPosition(_table.layout.dealer());
        glide(next(slot), facePoint(seat, idx));
    }
    next(slot).to("turn", 0);
    // Backs lie so close that, grown in their places, one face would hide the other.
    glide(next(slot), facePoint(seat, idx)).to("scale", FACE_SCALE);
    for (const int tilted : {0, 1})
        next(of(seat)[tilted]).to("rotation", FACE_TILT[tilted]);
}

void HoleCards::place() {
    for (int seat = 0; seat < _table.seatCount; ++seat) {
        // Moves under way aim at the points from before the table turned, so they are ended before
        // the slots are placed again.
        _seatCards[seat].motion.finish();
        // The scale tells faces from backs, as rest gives faces 1.5 and backs 1.
        for (const int idx : {0, 1})
            rest(seat, idx, of(seat)[idx]->scale() > 1);
    }
}

void HoleCards::rest(int seat, int idx, bool faceUp) {
    CardSlot* slot = of(seat)[idx];
    slot->setPosition(faceUp ? facePoint(seat, idx) : backPoint(seat, idx));
    slot->setScale(faceUp ? FACE_SCALE : 1);
    slot->setRotation(faceUp ? FACE_TILT[idx] : 0);
}

QPointF HoleCards::backPoint(int seat, int idx) const {
    return _table.layout.hand(seat) + QPointF(idx * BACK_STEP * stageHeight(), 0);
}

QPointF HoleCards::facePoint(int seat, int idx) const {
    const double h = stageHeight();
    QPointF middle = _table.layout.hand(seat);
    if (_table.isCentred(seat))
        middle = {std::min(_table.layout.seat(seat).x(), ownRowLimit()), OWN_ROW * h};
    else if (seat == _table.currentSeat)
        middle = _table.layout.seat(seat) + OWN_CARDS_BESIDE_SEAT * h;
    // Index 0 stands half a step left of the middle and index 1 half a step right: at a stage
    // height of 1000 that is 41.25 either way.
    return middle + QPointF((idx - 0.5) * FACE_STEP * h, 0);
}

double HoleCards::ownRowLimit() const {
    const double buttons = _table.mode == TableMode::AllInOrFold ? ALL_IN_OR_FOLD_BAR_BUTTONS : BAR_BUTTONS;
    // At a stage height of 1000, four buttons keep 0.68 * 1000 = 680 free at the right, and three
    // keep 540.
    return stageWidth() - (buttons * BAR_BUTTON + OWN_ROW_CLEARANCE) * stageHeight();
}
