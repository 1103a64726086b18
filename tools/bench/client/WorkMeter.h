#pragma once

#include "sim/drive/Driver.h"

namespace bench {

/// Times what the client does on its thread: messages, tweens, layout and handing the scene to the renderer.
/// Rasterising is left out; here it runs on the processor, and on a device it would not.
class WorkMeter : public QObject {
public:
    explicit WorkMeter(sim::Driver& driver);

    /// Milliseconds for the action, everything it sets off at once, and the frame that shows it.
    [[nodiscard]] double time(const std::function<void()>& action);
    /// Of the last frame drawn.
    [[nodiscard]] int drawCalls() const { return _drawCalls; }

private:
    sim::Driver& _driver;
    QElapsedTimer _rendering;
    qint64 _renderingNs = 0;
    int _drawCalls = 0;
};

} // namespace bench
