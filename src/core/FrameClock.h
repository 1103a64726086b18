#pragma once

#include "core/Tween.h"
#include "core/WallClock.h"

/// Tweens and delayed calls, in seconds. It stands still in the background, and wakes only when something is due.
class FrameClock : public QObject {
public:
    explicit FrameClock(WallClock& wall) : _wall(wall) {}

    Tween tween(QObject* owner, QObject* target, double seconds);
    Tween after(QObject* owner, double seconds, Callback action);
    /// Calls the action on every frame, with the seconds since this call, until it is stopped.
    Tween everyFrame(QObject* owner, std::function<void(double)> action);
    void stopTweensOf(const QObject* target);

    void setPaused(bool paused);
    /// The display is about to draw: bring whatever moves up to this moment.
    void syncToDisplay();
    /// Seconds that the clock has run.
    [[nodiscard]] double now() const { return static_cast<double>(nowMs()) / 1000; }

private:
    [[nodiscard]] qint64 nowMs() const { return _pausedAt.value_or(_wall.now()) - _timePaused; }
    void tick();
    void wakeIn(qint64 ms);
    void scheduleNextTick();

    WallClock& _wall;
    std::vector<std::shared_ptr<Tween::State>> _tweens;
    Timer _nextTick;
    qint64 _nextTickAt = 0;
    qint64 _lastTickAt = 0;
    std::optional<qint64> _pausedAt;
    qint64 _timePaused = 0;
};

/// Tweens and calls laid out one after another, or side by side.
class Timeline {
public:
    Timeline(FrameClock& clock, QObject* owner) : _clock(&clock), _owner(owner), _origin(clock.now()) {}

    /// Starts when everything so far has ended.
    Tween append(QObject* target, double seconds) { return insert(_end, target, seconds); }
    /// Starts together with the tween added last.
    Tween alongside(QObject* target, double seconds) { return insert(_lastStart, target, seconds); }
    /// Starts at a time counted from the beginning of the timeline.
    Tween insert(double at, QObject* target, double seconds);
    void wait(double seconds) { _end += seconds; }
    void call(Callback action) { append(_owner, 0).then(std::move(action)); }

    void stop();
    /// Runs everything that is left to its end at once, in order.
    void finish();
    [[nodiscard]] bool running() const;

private:
    FrameClock* _clock;
    QPointer<QObject> _owner;
    double _origin;
    double _lastStart = 0;
    double _end = 0;
    std::vector<Tween> _tweens;
};
