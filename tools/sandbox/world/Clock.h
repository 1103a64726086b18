#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <map>

namespace sandbox {

/// The sandbox's time, which stands still until it is advanced, and the tasks that wait for it.
class Clock {
public:
    explicit Clock(qint64 start) : _now(start) {}

    [[nodiscard]] qint64 now() const { return _now; }
    [[nodiscard]] qint64 seconds() const { return _now / 1000; }

    void after(std::chrono::milliseconds delay, std::function<void()> task) {
        _tasks.emplace(_now + delay.count(), std::move(task));
    }

    /// Runs each task that falls due, at its own time. Returns whether there was any.
    bool advance(qint64 ms) {
        const qint64 end = _now + ms;
        bool ran = false;
        while (!_tasks.empty() && _tasks.begin()->first <= end) {
            const auto task = _tasks.extract(_tasks.begin());
            _now = task.key();
            task.mapped()();
            ran = true;
        }
        _now = end;
        return ran;
    }

private:
    qint64 _now;
    std::multimap<qint64, std::function<void()>> _tasks;
};

} // namespace sandbox
