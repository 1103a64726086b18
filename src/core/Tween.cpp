/*
 * Describes tweens and carries them forward. A handle points weakly at a state that the frame
 * clock owns, and changes go through one helper that does nothing once the tween has ended. On a
 * tick the clock calls `advanceTo`, which runs the start callback, reads the starting values,
 * writes the properties and runs the update and completion callbacks.
 */
#include "core/Tween.h"

#include <cmath>

template <class Change>
Tween& Tween::edit(Change change) {
    if (const auto state = _state.lock(); state && state->alive())
        change(*state);
    return *this;
}

Tween& Tween::to(const char* property, double value) {
    return edit([&](State& state) {
        const QMetaObject* type = state.target->metaObject();
        const int index = type->indexOfProperty(property);
        Q_ASSERT_X(index >= 0, "Tween::to", property);
        // The first value is a placeholder: the real one is read when the tween starts.
        state.tracks.push_back({type->property(index), value, value});
    });
}

Tween& Tween::ease(Ease curve) {
    return edit([&](State& state) { state.curve.setType(static_cast<QEasingCurve::Type>(curve)); });
}

Tween& Tween::delay(double seconds) {
    return edit([&](State& state) { state.start += std::round(seconds * 1000); });
}

Tween& Tween::onStart(Callback action) {
    return edit([&](State& state) { state.onStart = std::move(action); });
}

Tween& Tween::onUpdate(std::function<void(double)> action) {
    return edit([&](State& state) { state.onUpdate = std::move(action); });
}

Tween& Tween::then(Callback action) {
    return edit([&](State& state) { state.onComplete = std::move(action); });
}

void Tween::stop() {
    edit([](State& state) { state.owner = nullptr; });
}

void Tween::finish() {
    edit([](State& state) { state.advanceTo(state.start + state.duration); });
}

bool Tween::running() const {
    const auto state = _state.lock();
    return state && state->alive();
}

// Every callback and property write may stop this very tween, hence the repeated looks at `alive()`.
void Tween::State::advanceTo(double time) {
    if (!alive() || time < start)
        return;
    // The flag is set before the callback, so a `finish()` inside it does not start the tween
    // twice. Reading comes after, so the callback can still set the starting value.
    if (!std::exchange(started, true)) {
        call(onStart);
        for (Track& track : tracks)
            track.from = alive() ? track.property.read(target).toDouble() : 0;
    }

    // Skipping the curve at the end lands exactly on the final value and avoids 0 / 0 for a zero
    // length.
    const bool done = time >= start + duration;
    const double progress = done ? 1 : curve.valueForProgress((time - start) / duration);
    for (const Track& track : tracks) {
        if (alive())
            track.property.write(target, std::lerp(track.from, track.to, progress));
    }
    if (alive() && onUpdate)
        onUpdate(progress);
    if (alive() && done) {
        // Cleared first, so the tween no longer counts as running in its last callback and cannot
        // complete twice.
        owner = nullptr;
        call(std::move(onComplete));
    }
}
