#include "table/chips/TableChips.h"

#include "services/Kernel.h"
#include "table/model/Glide.h"
#include "table/model/TableFacts.h"
#include "table/seats/Seats.h"
#include "ui/art/Art.h"

namespace {

constexpr double DEALER_MOVE_SECONDS = 0.5;
/// In stage heights: half a chip, the gap that an amount keeps from the next chip, how far apart two markers may stand
/// up or down and still be in one row, the room of an amount with no marker after it, and how far an amount may stand
/// above or below the middle of its chip.
constexpr double CHIP_HALF = 0.025;
constexpr double GAP = 0.01;
constexpr double ROW_BAND = 0.045;
constexpr double OPEN_ROOM = 0.3;
constexpr double LIFT = CHIP_HALF;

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
    for (int seat = 0; seat < _table.seatCount; ++seat)
        _splitPotStashes << addMarker("pot", {}, layout.pot(0));

    _dealerButton = new Art(this);
    _dealerButton->setName("dealer chip");
    _dealerButton->setVisible(false);
    place();

    onMessage("rTS", &TableChips::onAction);
    onMessage("rTSP", &TableChips::onActionsSoFar);
    onMessage("pots", &TableChips::onPots);
    onMessage("dealer", &TableChips::onDealer);
}

// Each amount stands to the right of its chip and reaches no further than the next marker shown in its row, so that
// amounts side by side stand whole and apart, whatever their units. Where a marker a little lower or higher cuts the
// row short, the amount may move up or down by half a chip, out of that marker's row.
void TableChips::fitLabels() {
    const double stageHeight = Kernel::metrics().points.height();
    const QList<ChipStash*> markers = _userStashes + _tableStashes;
    const auto roomAt = [&](QPointF label) {
        double room = OPEN_ROOM * stageHeight;
        for (const ChipStash* other : markers) {
            const QPointF apart = other->position() - label;
            if (other->shown() && apart.x() > 0 && std::abs(apart.y()) < ROW_BAND * stageHeight)
                room = std::min(room, apart.x() - (CHIP_HALF + GAP) * stageHeight);
        }
        return std::max(0.0, room);
    };
    const double lift = LIFT * stageHeight;
    for (ChipStash* marker : markers) {
        const double level = roomAt(marker->position());
        const double higher = roomAt(marker->position() - QPointF(0, lift));
        const double lower = roomAt(marker->position() + QPointF(0, lift));
        if (std::max(higher, lower) <= level)
            marker->setLabelRoom(level, 0, level);
        else
            marker->setLabelRoom(level, higher >= lower ? -lift : lift, std::max(higher, lower));
    }
}

ChipStash* TableChips::addMarker(const QString& icon, const QString& name, QPointF point) {
    auto* marker = add<ChipStash>(0, icon);
    connect(marker, &ChipStash::changed, this, &TableChips::fitLabels);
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
    for (int seat = 0; seat < _table.seatCount; ++seat) {
        const std::optional<SeatVariable> occupant = TableFacts::seatVariable(seat);
        const double amount = occupant ? occupant->bet : 0;
        // The mark of a check, a call or a fold stays until the round's bets are swept.
        const bool marked = bet(seat).iconType() == "call" || bet(seat).iconType() == "fold";
        if (amount > 0 || !occupant || !marked || !TableFacts::animates())
            setAmount(bet(seat), amount);
    }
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
}

QPointF TableChips::dealerButtonCorner() const {
    return _table.layout.dealerButton(_currentDealer) - _dealerButton->boundingRect().center();
}
