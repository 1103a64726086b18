/*
 * Shows an amount beside a chip and moves money by flying a short-lived copy to the target. Both
 * setters go through `take`, which brings visibility and amount into line. When the copy lands, it
 * is disposed of and the marker that sent it is emptied.
 */
#include "table/chips/ChipStash.h"

#include "table/model/Glide.h"
#include "table/model/TableFacts.h"

#include <QQuickItem>

namespace {
constexpr double FADE_SECONDS = 0.2;
constexpr double SWEEP_SECONDS = 0.3;
constexpr double PAYOUT_SECONDS = 0.6;
/// Where the amount starts beside its chip, in stage widths.
constexpr double LABEL_X = 0.02;
} // namespace

ChipStash::ChipStash(double value, QString imageType)
    : _value(value), _moveValue(value), _iconType(std::move(imageType)) {
    show(value > 0);
}

QString ChipStash::valueText() const {
    return _value > 0 ? shortCash(_value) : QString();
}

void ChipStash::setValue(double value) {
    // A repeated bet must not fade in again. 0 is let through even when the amount is 0 already,
    // since a check or a fold may still show its icon, which has to go.
    if (value > 0 && value == _value)
        return;
    take(value);
    if (value > 0) {
        _moveValue = value;
        setOpacity(0);
        _fade = tween(this, FADE_SECONDS).to("opacity", 1).ease(Ease::In);
    }
}

void ChipStash::setValueNoAnim(double value) {
    // Comes first, because the end of a flight sets both amounts to 0 and would wipe out the new
    // ones.
    _flight.finish();
    take(value);
    _moveValue = value;
}

void ChipStash::take(double value) {
    // A fade stopped halfway would leave the marker half transparent, so the opacity is set back
    // to full.
    _fade.stop();
    setOpacity(1);
    // Going from hidden to 50 emits `changed` twice: here while `_value` is still the old amount,
    // then below with the new one.
    show(value > 0);
    if (std::exchange(_value, value) != value)
        emit changed();
}

void ChipStash::show(bool shown) {
    const bool before = std::exchange(_shown, shown);
    setVisible(shown);
    if (before != shown)
        emit changed();
}

void ChipStash::setLabelRoom(double room, double lift, double liftedRoom) {
    if (std::tie(_labelRoom, _labelLift, _liftedRoom) == std::tie(room, lift, liftedRoom))
        return;
    std::tie(_labelRoom, _labelLift, _liftedRoom) = std::tie(room, lift, liftedRoom);
    emit labelRoomChanged();
}

void ChipStash::setLabelClear(bool clear) {
    if (std::exchange(_labelClear, clear) != clear)
        emit labelClearChanged();
}

double ChipStash::labelX() {
    return LABEL_X * stageWidth();
}

QRectF ChipStash::chipArea() const {
    const double half = CHIP_HALF * stageHeight();
    return {position() - QPointF(half, half), QSizeF(2 * half, 2 * half)};
}

QRectF ChipStash::labelArea() const {
    const auto* label = valueText().isEmpty() ? nullptr : part("amount");
    if (!label || !isVisible())
        return {};
    // Left-aligned and centred up and down in its box.
    const double width = label->property("contentWidth").toDouble();
    const double height = label->property("contentHeight").toDouble();
    // Text 20 high in a box 40 high starts 10 below the top of the box.
    return label->mapRectToItem(parentItem(), QRectF(0, (label->height() - height) / 2, width, height));
}

void ChipStash::SetImageType(const QString& iconType) {
    if (std::exchange(_iconType, iconType) != iconType)
        emit changed();
}

void ChipStash::moveTo(QPointF target, bool animVisible) {
    // A check has no amount but is shown, so its icon is swept too. A running flight is left to
    // land instead of sending a second copy.
    if ((_moveValue > 0 || _shown) && !_flight.running()) {
        if (animVisible)
            show(false);
        // The copy is built hidden at 0, so a check's icon flies only because it is made visible
        // here.
        sendCopy(_moveValue, target, SWEEP_SECONDS, Ease::In)->setVisible(animVisible);
    }
}

void ChipStash::movePot(QPointF target, double correctValueToDisplay) {
    show(false);
    sendCopy(correctValueToDisplay, target, PAYOUT_SECONDS, Ease::Linear);
}

ChipStash* ChipStash::sendCopy(double amount, QPointF target, double seconds, Ease ease) {
    auto* copy = new ChipStash(amount, _iconType);
    copy->setLabelRoom(_labelRoom, _labelLift, _liftedRoom);
    copy->setPosition(position());
    copy->enter(parentItem());
    _flight =
        glide(tween(copy, seconds), target, ease).onUpdate([copy](double) { emit copy->moved(); }).then([this, copy] {
            copy->dispose();
            _moveValue = 0;
            setValue(0);
        });
    // Sent once the copy has its parent and position, as listeners measure it at once.
    emit sent(copy);
    return copy;
}
