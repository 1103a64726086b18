#pragma once

#include "core/Tween.h"

#include <QQuickItem>

/// The touch rule of every button: it grows under the finger, and fires when the finger is lifted without ever
/// having strayed. It draws nothing itself; its children are its look.
class PulseButton : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// False makes it a plain button: it keeps its size, and a finger may stray and come back.
    Q_PROPERTY(bool pulses MEMBER _pulses NOTIFY setupChanged)
    /// What grows: the button itself unless another item is given.
    Q_PROPERTY(QQuickItem* pulseObject MEMBER _pulseObject NOTIFY setupChanged)
    /// The touch area is widened to at least this, around the button's centre.
    Q_PROPERTY(double minTouchWidth MEMBER _minTouchWidth NOTIFY setupChanged)
    Q_PROPERTY(double minTouchHeight MEMBER _minTouchHeight NOTIFY setupChanged)
    /// A finger is on it, and lifting it would fire.
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    explicit PulseButton(QQuickItem* parent = nullptr);

    [[nodiscard]] bool isPressed() const { return _pressed; }
    /// From the touch until the button is back at its size.
    [[nodiscard]] bool animating() const { return _pressed || _pulse.running(); }
    [[nodiscard]] bool contains(const QPointF& point) const override;

signals:
    /// The second touch of a quick pair began.
    void doubleTapped();
    void triggered();

    void setupChanged();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseUngrabEvent() override;

private:
    void setPressed(bool pressed);

    bool _pulses = true;
    QQuickItem* _pulseObject = nullptr;
    double _minTouchWidth = 0;
    double _minTouchHeight = 0;
    bool _pressed = false;
    std::optional<qint64> _lastTapAt;
    Tween _pulse;
};
