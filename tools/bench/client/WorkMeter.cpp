#include "bench/client/WorkMeter.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace bench {
namespace {

// OpenGL's functions take no context to count in.
int calls = 0;

/// Reaches the table through which Qt calls OpenGL. The draw calls are counted there and not carried out,
/// which also keeps a run short.
struct DrawCounter : QOpenGLFunctions {
    static void install(QOpenGLFunctions& functions) {
        auto& table = (functions.*&DrawCounter::d_ptr)->f;
        table.DrawElements = [](GLenum, GLsizei, GLenum, const GLvoid*) { ++calls; };
        table.DrawArrays = [](GLenum, GLint, GLsizei) { ++calls; };
    }
};

} // namespace

WorkMeter::WorkMeter(sim::Driver& driver) : _driver(driver) {
    const QQuickWindow* window = &driver.simulator().window();
    connect(window, &QQuickWindow::beforeRendering, this, [this] {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        if (!context)
            qFatal("The window is not drawn with OpenGL.");
        DrawCounter::install(*context->functions());
        calls = 0;
        _rendering.start();
    });
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        _renderingNs += _rendering.nsecsElapsed();
        _drawCalls = calls;
    });
}

double WorkMeter::time(const std::function<void()>& action) {
    _renderingNs = 0;
    QElapsedTimer clock;
    clock.start();
    action();
    _driver.settle();
    _driver.draw();
    return static_cast<double>(clock.nsecsElapsed() - _renderingNs) / 1e6;
}

} // namespace bench
