#pragma once

#include "core/Callback.h"
#include "core/TimeSource.h"

#include <QPointer>

#include <map>
#include <memory>

/// A handle on a wall timer. Dropping the handle does not stop the timer; the death of its owner does.
class Timer {
public:
    Timer() = default;

    void stop();
    [[nodiscard]] bool running() const;

private:
    friend class WallClock;
    struct Entry {
        QPointer<QObject> owner;
        Callback action;
        qint64 period;
    };
    explicit Timer(std::weak_ptr<Entry> entry) : _entry(std::move(entry)) {}

    std::weak_ptr<Entry> _entry;
};

/// Polls, countdowns and time-outs, in milliseconds. Unlike the frame clock it keeps running in the background.
class WallClock : public QObject {
public:
    explicit WallClock(TimeSource& source);

    /// Milliseconds since the application started.
    [[nodiscard]] qint64 now() const { return _source.elapsed(); }
    /// Milliseconds since the Unix epoch.
    [[nodiscard]] qint64 epochMs() const { return _source.epoch(); }

    Timer once(QObject* owner, qint64 ms, Callback action);
    Timer every(QObject* owner, qint64 ms, Callback action);

private:
    Timer start(qint64 ms, Timer::Entry entry);
    void fireDue();
    void setAlarm();

    TimeSource& _source;
    std::multimap<qint64, std::shared_ptr<Timer::Entry>> _queue;
};
