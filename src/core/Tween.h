#pragma once

#include "core/Callback.h"

#include <QEasingCurve>
#include <QMetaProperty>
#include <QPointer>

#include <memory>
#include <vector>

enum class Ease {
    Linear = QEasingCurve::Linear,
    In = QEasingCurve::InCubic,
    Out = QEasingCurve::OutCubic,
    InOut = QEasingCurve::InOutCubic,
    InBack = QEasingCurve::InBack,
    OutBack = QEasingCurve::OutBack,
    SineOut = QEasingCurve::OutSine,
};

/// A handle on a tween or delayed call of the frame clock, and the way to describe it:
/// `tween(card, 0.3).to("x", 10).ease(Ease::Out).then(...)`. It ends silently when its owner or its target dies.
class Tween {
public:
    Tween() = default;

    /// Moves a numeric property of the target from the value it has when the tween starts.
    Tween& to(const char* property, double value);
    Tween& ease(Ease curve);
    Tween& delay(double seconds);
    Tween& onStart(Callback action);
    /// Called on every frame with the eased progress from 0 to 1.
    Tween& onUpdate(std::function<void(double)> action);
    Tween& then(Callback action);

    /// Ends it where it is, without its callbacks.
    void stop();
    /// Jumps to its end, with its callbacks.
    void finish();
    [[nodiscard]] bool running() const;

private:
    friend class FrameClock;

    struct Track {
        QMetaProperty property;
        double from;
        double to;
    };
    struct State {
        [[nodiscard]] bool alive() const { return owner && target; }
        void advanceTo(double time);

        QPointer<QObject> owner;
        QPointer<QObject> target;
        double start = 0; ///< in milliseconds of the frame clock, like the duration
        double duration = 0;
        bool started = false;
        QEasingCurve curve;
        std::vector<Track> tracks;
        Callback onStart;
        std::function<void(double)> onUpdate;
        Callback onComplete;
    };

    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}
    template <class Change>
    Tween& edit(Change change);

    std::weak_ptr<State> _state;
};
