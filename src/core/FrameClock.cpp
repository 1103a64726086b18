/*
 * Keeps a list of tween states and moves them forward in ticks; while tweens remain, a tick books
 * the next one for when something is due. Ended or stopped states lose their owner and are dropped
 * at the end of a tick. A timeline has no clock of its own and places its tweens on this one by
 * start time.
 */
#include "core/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qint64 FRAME_MS = 16;
/// A display without vertical sync asks far more often than anyone can see.
constexpr qint64 SHORTEST_FRAME_MS = 8;
} // namespace

Tween FrameClock::tween(QObject* owner, QObject* target, double seconds) {
    const auto state = std::make_shared<Tween::State>();
    state->owner = owner;
    state->target = target;
    state->start = static_cast<double>(nowMs());
    state->duration = seconds > 0 ? std::round(seconds * 1000) : 0;
    _tweens.push_back(state);
    // The caller adds delay and callbacks after this returns, so the exact wake time is left to
    // the first tick.
    wakeIn(FRAME_MS);
    return Tween(state);
}

Tween FrameClock::after(QObject* owner, double seconds, Callback action) {
    return tween(owner, owner, 0).delay(seconds).then(std::move(action));
}

Tween FrameClock::everyFrame(QObject* owner, std::function<void(double)> action) {
    // An infinite length never completes and its progress stays 0, so the action gets the clock's
    // elapsed time instead.
    return tween(owner, owner, std::numeric_limits<double>::infinity())
        .onUpdate([this, start = now(), action = std::move(action)](double) { action(now() - start); });
}

void FrameClock::stopTweensOf(const QObject* target) {
    for (const auto& state : _tweens) {
        if (state->target == target)
            state->owner = nullptr;
    }
}

void FrameClock::setPaused(bool paused) {
    if (paused == _pausedAt.has_value())
        return;
    if (paused) {
        _pausedAt = _wall.now();
        _nextTick.stop();
    } else {
        // Wall time spent paused is subtracted from here on: first paused at 5000 and resumed at
        // 8000, the clock goes on from 5000.
        _timePaused += _wall.now() - *std::exchange(_pausedAt, std::nullopt);
        scheduleNextTick();
    }
}

void FrameClock::syncToDisplay() {
    if (_nextTick.running() && nowMs() - _lastTickAt >= SHORTEST_FRAME_MS)
        tick();
}

void FrameClock::tick() {
    _nextTick.stop();
    _lastTickAt = nowMs();
    // By index: callbacks add tweens, and those wait for the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
        _tweens[i]->advanceTo(static_cast<double>(_lastTickAt));
    std::erase_if(_tweens, [](const auto& state) { return !state->alive(); });
    scheduleNextTick();
}

void FrameClock::scheduleNextTick() {
    constexpr double LONGEST_SLEEP_MS = 3'600'000;
    if (_tweens.empty())
        return;
    const auto time = static_cast<double>(nowMs());
    double sleep = LONGEST_SLEEP_MS;
    for (const auto& state : _tweens) {
        const double untilEnd = state->start + state->duration - time;
        // A tween due in 2000 ms allows a sleep of 2000, a running one with 5 ms left only 5.
        sleep = std::min(sleep, state->start > time ? state->start - time : std::min<double>(FRAME_MS, untilEnd));
    }
    wakeIn(std::max<qint64>(1, std::llround(sleep)));
}

void FrameClock::wakeIn(qint64 ms) {
    if (_pausedAt || (_nextTick.running() && _nextTickAt <= nowMs() + ms))
        return;
    _nextTick.stop();
    _nextTickAt = nowMs() + ms;
    _nextTick = _wall.once(this, ms, [this] { tick(); });
}

Tween Timeline::insert(double at, QObject* target, double seconds) {
    _lastStart = at;
    _end = std::max(_end, at + seconds);
    // A new tween starts now, so this delay moves it to origin plus `at`: origin 10, at 2, added
    // at 10.5 gives 1.5 and a start at 12.
    return _tweens.emplace_back(_clock->tween(_owner, target, seconds).delay(_origin + at - _clock->now()));
}

void Timeline::stop() {
    for (Tween& tween : _tweens)
        tween.stop();
}

void Timeline::finish() {
    // From a copy: a callback may destroy this timeline.
    for (Tween& tween : std::vector(_tweens))
        tween.finish();
}

bool Timeline::running() const {
    return std::ranges::any_of(_tweens, &Tween::running);
}
