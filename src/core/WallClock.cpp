/*
 * Runs timed actions from a queue sorted by due time and asks the time source for a wake at the
 * earliest. A handle points weakly at its entry, and stopping it only clears the entry's owner.
 * The queue drops such a dead entry when it comes to the front.
 */
#include "core/WallClock.h"

void Timer::stop() {
    if (const auto entry = _entry.lock())
        entry->owner = nullptr;
}

bool Timer::running() const {
    const auto entry = _entry.lock();
    return entry && entry->owner;
}

WallClock::WallClock(TimeSource& source) : _source(source) {
    connect(&source, &TimeSource::woke, this, &WallClock::fireDue);
}

Timer WallClock::once(QObject* owner, qint64 ms, Callback action) {
    return start(std::max<qint64>(ms, 0), {owner, std::move(action), 0});
}

Timer WallClock::every(QObject* owner, qint64 ms, Callback action) {
    Q_ASSERT(ms > 0);
    return start(ms, {owner, std::move(action), ms});
}

Timer WallClock::start(qint64 ms, Timer::Entry entry) {
    const auto shared = std::make_shared<Timer::Entry>(std::move(entry));
    _queue.emplace(now() + ms, shared);
    setAlarm();
    return Timer(shared);
}

void WallClock::fireDue() {
    const qint64 time = now();
    while (!_queue.empty() && _queue.begin()->first <= time) {
        const auto [due, entry] = *_queue.begin();
        // Taken out before the action runs, since the action may itself start or stop timers.
        _queue.erase(_queue.begin());
        if (!entry->owner)
            continue;
        if (entry->period == 0) {
            entry->owner = nullptr;
        } else {
            // After a long sleep a repeating timer fires once, not once for each period missed.
            const qint64 missed = (time - due) / entry->period;
            // Stays on the original beat: due 1000, period 100, woken at 1350 gives 3 missed and
            // 1400 next.
            _queue.emplace(due + (missed + 1) * entry->period, entry);
        }
        entry->action();
    }
    setAlarm();
}

void WallClock::setAlarm() {
    // Dead entries in front would only cause a needless wake.
    while (!_queue.empty() && !_queue.begin()->second->owner)
        _queue.erase(_queue.begin());
    _source.wakeAt(_queue.empty() ? std::nullopt : std::optional(_queue.begin()->first));
}
