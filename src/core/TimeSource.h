#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <optional>

/// Where both clocks get their time. The simulator has one that is stepped by hand.
class TimeSource : public QObject {
    Q_OBJECT

public:
    /// Milliseconds since the application started.
    [[nodiscard]] virtual qint64 elapsed() const = 0;
    /// Milliseconds since the Unix epoch.
    [[nodiscard]] virtual qint64 epoch() const = 0;
    /// Asks for one `woke` once `elapsed()` has reached the time. Replaces the earlier wish.
    virtual void wakeAt(std::optional<qint64> time) = 0;

signals:
    void woke();
};

/// The device's own time.
class SystemTime : public TimeSource {
public:
    SystemTime() {
        _sinceStart.start();
        _alarm.setSingleShot(true);
        _alarm.setTimerType(Qt::PreciseTimer);
        connect(&_alarm, &QTimer::timeout, this, &TimeSource::woke);
    }

    [[nodiscard]] qint64 elapsed() const override { return _sinceStart.elapsed(); }
    [[nodiscard]] qint64 epoch() const override { return QDateTime::currentMSecsSinceEpoch(); }

    void wakeAt(std::optional<qint64> time) override {
        if (time)
            _alarm.start(static_cast<int>(std::clamp<qint64>(*time - elapsed(), 0, std::numeric_limits<int>::max())));
        else
            _alarm.stop();
    }

private:
    QElapsedTimer _sinceStart;
    QTimer _alarm;
};
