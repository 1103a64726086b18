#include "table/chips/ChipStash.h"

#include "table/model/Glide.h"
#include "table/model/TableFacts.h"

namespace {
constexpr double FADE_SECONDS = 0.2;
constexpr double SWEEP_SECONDS = 0.3;
constexpr double PAYOUT_SECONDS = 0.6;
} // namespace

ChipStash::ChipStash(double value, QString imageType)
    : _value(value), _moveValue(value), _iconType(std::move(imageType)) {
    show(value > 0);
}

QString ChipStash::valueText() const {
    return _value > 0 ? shortCash(_value) : QString();
}

void ChipStash::setValue(double value) {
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
    _flight.finish();
    take(value);
    _moveValue = value;
}

void ChipStash::take(double value) {
    _fade.stop();
    setOpacity(1);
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

void ChipStash::SetImageType(const QString& iconType) {
    if (std::exchange(_iconType, iconType) != iconType)
        emit changed();
}

void ChipStash::moveTo(QPointF target, bool animVisible) {
    if ((_moveValue > 0 || _shown) && !_flight.running())
        sendCopy(_moveValue, target, SWEEP_SECONDS, Ease::In)->setVisible(animVisible);
}

void ChipStash::movePot(QPointF target, double correctValueToDisplay) {
    sendCopy(correctValueToDisplay, target, PAYOUT_SECONDS, Ease::Linear);
    show(false);
}

ChipStash* ChipStash::sendCopy(double amount, QPointF target, double seconds, Ease ease) {
    auto* copy = new ChipStash(amount, _iconType);
    copy->setLabelRoom(_labelRoom, _labelLift, _liftedRoom);
    copy->setPosition(position());
    copy->enter(parentItem());
    _flight = glide(tween(copy, seconds), target, ease).then([this, copy] {
        copy->dispose();
        _moveValue = 0;
        setValue(0);
    });
    return copy;
}
