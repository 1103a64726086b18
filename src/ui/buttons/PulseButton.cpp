/*
 * Tracks one touch from press to release and fires if it is still pressed and inside at the end.
 * The mouse handlers go through setPressed(), which ignores repeats, so moving the finger does not
 * restart the scale tween.
 */
#include "ui/buttons/PulseButton.h"

#include "services/Kernel.h"
#include "ui/Root.h"

namespace {
constexpr double GROWN_SCALE = 1.3;
constexpr double PULSE_SECONDS = 0.1;
constexpr qint64 DOUBLE_TAP_MS = 300;
} // namespace

PulseButton::PulseButton(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool PulseButton::contains(const QPointF& point) const {
    // Half the shortfall goes to each side: a width of 30 with a minimum of 44 gains 7 left and
    // right.
    const double moreX = std::max(0.0, _minTouchWidth - width()) / 2;
    const double moreY = std::max(0.0, _minTouchHeight - height()) / 2;
    return boundingRect().adjusted(-moreX, -moreY, moreX, moreY).contains(point);
}

void PulseButton::mousePressEvent(QMouseEvent*) {
    setPressed(true);
    // Timed from the last release that fired. Taking the value out means a press that then strays
    // leaves no tap for the next one to pair with.
    if (const auto last = std::exchange(_lastTapAt, {}); last && Kernel::wallClock().now() - *last <= DOUBLE_TAP_MS)
        emit doubleTapped();
}

void PulseButton::mouseMoveEvent(QMouseEvent* event) {
    // A pulsing button that loses its press here gets it back only with a new touch.
    if (!contains(event->position()))
        setPressed(false);
    else if (!_pulses)
        setPressed(true);
}

void PulseButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!_pressed || !contains(event->position()) || !Root::Instance().takesTouches())
        return setPressed(false);
    _lastTapAt = Kernel::wallClock().now();
    setPressed(false);
    emit triggered();
}

void PulseButton::mouseUngrabEvent() {
    setPressed(false);
}

void PulseButton::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) == pressed)
        return;
    if (_pulses) {
        _pulse.stop();
        _pulse = Kernel::frameClock()
                     .tween(this, _pulseObject ? _pulseObject : this, PULSE_SECONDS)
                     .to("scale", pressed ? GROWN_SCALE : 1);
    }
    emit pressedChanged();
}
