#pragma once

#include "sandbox/table/TableHost.h"

#include <memory>

namespace sandbox::table {

/// One pending task on the host's clock. Starting anew, stopping or destroying the timer drops it.
class Timer {
public:
    explicit Timer(TableHost& host) : _host(host) {}
    Q_DISABLE_COPY_MOVE(Timer)

    void start(std::chrono::milliseconds delay, std::function<void()> task) {
        _task = std::make_shared<std::function<void()>>(std::move(task));
        _host.schedule(delay, [this, pending = std::weak_ptr(_task)] {
            if (const auto due = pending.lock()) {
                stop();
                (*due)();
            }
        });
    }
    void stop() { _task.reset(); }
    [[nodiscard]] bool isActive() const { return _task != nullptr; }

private:
    TableHost& _host;
    std::shared_ptr<std::function<void()>> _task;
};

} // namespace sandbox::table
