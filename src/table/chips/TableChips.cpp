#include "table/chips/TableChips.h"

#include "services/Kernel.h"
#include "table/model/Glide.h"
#include "table/model/TableFacts.h"
#include "table/seats/PlayerAtTable.h"
#include "table/seats/Seats.h"
#include "ui/art/Art.h"

#include <QScopedValueRollback>

namespace {

constexpr double DEALER_MOVE_SECONDS = 0.5;
/// In stage heights: half a chip, the gap that an amount keeps from the next chip or anything else drawn after it, how
/// far apart two markers may stand up or down and still be in one row, the room of an amount with nothing after it, and
/// how far an amount may stand above or below the middle of its chip.
constexpr double CHIP_HALF = ChipStash::CHIP_HALF;
constexpr double GAP = 0.01;
constexpr double ROW_BAND = 0.045;
constexpr double OPEN_ROOM = 0.3;
constexpr double LIFT = CHIP_HALF;
/// How far apart the rows of a split pot's shares stand, in stage heights: a chip's side.
constexpr double SHARE_STEP = 2 * CHIP_HALF;

/// How an action word of "rTS" shows, reads and sounds.
struct ActionLook {
    QStringView word;
    const char* icon;
    bool showsMarker;
    const char* line;
    bool namesAmount;
    const char* sound;
};

constexpr ActionLook ACTIONS[] = {
    {u"SMALL BLIND", "bigBlind", false, nullptr, false, nullptr},
    {u"BIG BLIND", "bigBlind", false, nullptr, false, nullptr},
    {u"FOLD", "fold", true, "folded", false, "fold"},
    {u"CHECK", "call", true, "checked", false, "check"},
    {u"ALLIN", "call", false, "is ALL IN", false, "allin"},
    {u"RAISE", "raise", true, "raised ", true, "raise"},
    {u"CALL", "call", true, "called ", true, "call"},
};

void setAmount(ChipStash& marker, double amount) {
    if (TableFacts::animates())
        marker.setValue(amount);
    else
        marker.setValueNoAnim(amount);
}

} // namespace

void TableChips::build() {
    const TableLayout& layout = _table.layout;
    for (int seat = 0; seat < _table.seatCount; ++seat)
        _userStashes << addMarker("call", "bet" + QString::number(seat), layout.bet(seat));
    for (int index = 0; index < layout.potCount(); ++index)
        _tableStashes << addMarker("pot", "pot" + QString::number(index), layout.pot(index));
    // The shares of a split pot set off from the rows above the pot, the board being below it, so that their amounts
    // start apart from each other and from the pot's.
    for (int seat = 0; seat < _table.seatCount; ++seat)
        _splitPotStashes << addMarker("pot", {}, layout.pot(0) - QPointF(0, (seat + 1) * SHARE_STEP * stageHeight()));

    _dealerButton = new Art(this);
    _dealerButton->setName("dealer chip");
    _dealerButton->setVisible(false);
    place();

    onMessage("rTS", &TableChips::onAction);
    onMessage("rTSP", &TableChips::onActionsSoFar);
    onMessage("pots", &TableChips::onPots);
    onMessage("dealer", &TableChips::onDealer);
}

// Each amount stands to the right of its chip and reaches no further than the next marker shown in its row, nor than
// anything else the table draws there, so that amounts stand whole and apart from every other text, whatever their
// units. Where something a little lower or higher cuts the row short, the amount may move up or down by half a chip,
// out of its way.
void TableChips::fitLabels() {
    if (_holdingFit)
        return;
    const double stageHeight = Kernel::metrics().points.height();
    const QList<ChipStash*> markers = _userStashes + _tableStashes;
    const QList<QRectF> others = obstacles();
    // Half the height of an amount's line: what a chip's row band leaves of it.
    const double band = (ROW_BAND - CHIP_HALF) * stageHeight;
    const double start = ChipStash::labelX();
    const auto roomAt = [&](QPointF label) {
        double room = OPEN_ROOM * stageHeight;
        for (const ChipStash* other : markers) {
            const QPointF apart = other->position() - label;
            if (other->shown() && apart.x() > 0 && std::abs(apart.y()) < ROW_BAND * stageHeight)
                room = std::min(room, apart.x() - (CHIP_HALF + GAP) * stageHeight);
        }
        for (const QRectF& other : others) {
            const bool inRow = other.top() < label.y() + band && other.bottom() > label.y() - band;
            if (inRow && other.center().x() > label.x() && other.right() > label.x() + start)
                room = std::min(room, other.left() - label.x() - GAP * stageHeight);
        }
        return std::max(0.0, room);
    };
    const double lift = LIFT * stageHeight;
    for (ChipStash* marker : markers + _splitPotStashes) {
        const double level = roomAt(marker->position());
        const double higher = roomAt(marker->position() - QPointF(0, lift));
        const double lower = roomAt(marker->position() + QPointF(0, lift));
        if (std::max(higher, lower) <= level)
            marker->setLabelRoom(level, 0, level);
        else
            marker->setLabelRoom(level, higher >= lower ? -lift : lift, std::max(higher, lower));
    }
}

QList<QRectF> TableChips::obstacles() const {
    QList<QRectF> found;
    for (const PlayerAtTable* seat : _seats.all())
        found << drawnParts(seat, this);
    if (_dealerButton->isVisible())
        found << QRectF(dealerButtonCorner(), _dealerButton->boundingRect().size());
    return found;
}

void TableChips::follow(ChipStash* copy) {
    _inFlight.removeAll(nullptr);
    _inFlight << copy;
    listen(copy, &ChipStash::moved, [this, copy] { clearFlight(copy); });
    clearFlight(copy);
}

void TableChips::clearFlight(ChipStash* copy) {
    if (!copy->isVisible())
        return;
    // The rest of the table stands still within a frame, whichever copy asks first.
    if (const double now = Kernel::frameClock().now(); std::exchange(_standingAt, now) != now) {
        _standing.clear();
        for (const QQuickItem* part : parentItem()->childItems()) {
            if (part != this)
                _standing << drawnParts(part, this,
                                        [](const QQuickItem* item) { return isText(item) || item->inherits("Card"); });
        }
    }
    QList<QRectF> others = _standing;
    for (const ChipStash* marker : _userStashes + _tableStashes) {
        if (marker->shown())
            others << marker->chipArea() << marker->labelArea();
    }
    for (const ChipStash* other : _inFlight) {
        if (other && other != copy && other->isVisible())
            others << other->chipArea() << (other->labelClear() ? other->labelArea() : QRectF());
    }
    const QRectF label = copy->labelArea();
    copy->setLabelClear(std::ranges::none_of(others, [&](const QRectF& other) { return other.intersects(label); }));
}

ChipStash* TableChips::addMarker(const QString& icon, const QString& name, QPointF point) {
    auto* marker = add<ChipStash>(0, icon);
    connect(marker, &ChipStash::changed, this, &TableChips::fitLabels);
    connect(marker, &ChipStash::sent, this, &TableChips::follow);
    marker->setObjectName(name);
    marker->setPosition(point);
    return marker;
}

void TableChips::place() {
    for (int seat = 0; seat < _table.seatCount; ++seat)
        bet(seat).setPosition(_table.layout.bet(seat));
    fitLabels();
    _dealerMove.stop();
    _dealerButton->setPosition(dealerButtonCorner());
}

void TableChips::refresh() {
    {
        // Fitted once below, for every bet at once: measuring the seats for each bet that changes would repeat it.
        const QScopedValueRollback holding(_holdingFit, true);
        for (int seat = 0; seat < _table.seatCount; ++seat) {
            const std::optional<SeatVariable> occupant = TableFacts::seatVariable(seat);
            const double amount = occupant ? occupant->bet : 0;
            // The mark of a check, a call or a fold stays until the round's bets are swept.
            const bool marked = bet(seat).iconType() == "call" || bet(seat).iconType() == "fold";
            if (amount > 0 || !occupant || !marked || !TableFacts::animates())
                setAmount(bet(seat), amount);
        }
    }
    // The seats around may have changed what they draw, too.
    fitLabels();
}

void TableChips::clear() {
    for (ChipStash* marker : std::as_const(_userStashes))
        marker->setValueNoAnim(0);
    clearPots();
}

void TableChips::clearPots() {
    for (ChipStash* marker : std::as_const(_tableStashes))
        marker->setValueNoAnim(0);
}

double TableChips::potTotal() const {
    double total = 0;
    for (const ChipStash* marker : _tableStashes)
        total += marker->value();
    return total;
}

void TableChips::onAction(const Fields& message) {
    const int seat = _seats.seatOf(indexIn(message, 2));
    const User* user = TableFacts::user(indexIn(message, 2));
    const QString word = message.text(3);
    const auto* action = std::ranges::find(ACTIONS, QStringView(word), &ActionLook::word);
    if (seat < 0 || action == std::end(ACTIONS))
        return;

    bet(seat).SetImageType(action->icon);
    if (action->showsMarker)
        bet(seat).show();
    if (!action->line || !user)
        return;
    _table.dealerLog.addUserMessage(user->id, realName(*user), TableLog::seatColour(seat),
                                    action->line + (action->namesAmount ? longCash(chipsIn(message, 4)) : QString()));
    TableFacts::play(action->sound);
}

void TableChips::onActionsSoFar(const Fields& message) {
    static const QHash<QString, QString> icons = {
        {"RAISE", "raise"}, {"BIG BLIND", "bigBlind"}, {"FOLD", "fold"}, {"ALL IN", "call"}};
    const Fields words = message.split(2, u':');
    for (int seat = 0; seat < _table.seatCount; ++seat)
        bet(seat).SetImageType(icons.value(words.text(seat), bet(seat).iconType()));
}

void TableChips::onPots(const Fields& message) {
    const Fields amounts = message.split(2, u':');
    double total = 0;
    for (qsizetype index = 0; index < amounts.size(); ++index)
        total += chipsIn(amounts, index);
    setAmount(pot(0), total);

    if (!TableFacts::animates())
        return;
    for (ChipStash* marker : std::as_const(_userStashes))
        marker->moveTo(_table.layout.pot(0), message.integer(3) != 0);
}

void TableChips::onDealer(const Fields& message) {
    if (const int seat = _seats.seatOf(indexIn(message, 2)); seat >= 0)
        _currentDealer = seat;
    _dealerButton->setVisible(true);
    _dealerMove.stop();
    _dealerMove = glide(tween(_dealerButton, DEALER_MOVE_SECONDS), dealerButtonCorner(), Ease::In);
    if (!TableFacts::animates())
        _dealerMove.finish();
    fitLabels();
}

QPointF TableChips::dealerButtonCorner() const {
    return _table.layout.dealerButton(_currentDealer) - _dealerButton->boundingRect().center();
}
