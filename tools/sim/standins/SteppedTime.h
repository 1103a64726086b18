#pragma once

#include "core/TimeSource.h"

namespace sim {

/// Time that moves only when it is told to, and wakes its clock at exactly the moments asked for.
class SteppedTime : public TimeSource {
public:
    [[nodiscard]] qint64 elapsed() const override { return _elapsed; }
    [[nodiscard]] qint64 epoch() const override { return _start + _elapsed; }
    void wakeAt(std::optional<qint64> time) override { _alarm = time; }

    void advance(qint64 ms) {
        const qint64 end = _elapsed + ms;
        while (_alarm && *_alarm <= end) {
            _elapsed = std::max(_elapsed, *std::exchange(_alarm, std::nullopt));
            emit woke();
        }
        _elapsed = end;
    }

private:
    const qint64 _start = QDateTime::currentMSecsSinceEpoch();
    qint64 _elapsed = 0;
    std::optional<qint64> _alarm;
};

} // namespace sim
