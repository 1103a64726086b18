#pragma once

#include "rewards/lucky/InvokeHandler.h"
#include "services/Kernel.h"

#include <QQuickWindow>

class Root;

/// The whole client: its services, its window and its stage. Whoever builds it shows the window.
class Main : public QObject {
public:
    Main(const Platform& platform, BuildSettings settings);
    ~Main() override;

    /// Call once, before the QGuiApplication is built.
    static void prepareProcess();

    [[nodiscard]] QQuickWindow& window() { return _window; }

private:
    void registerStates();
    void showServiceNews();
    void followLifeCycle();
    void setActivated(bool activated);

    Kernel _kernel;
    QQuickWindow _window;
    std::unique_ptr<Root> _root;
    InvokeHandler _invokeHandler;
    /// The stage has drawn its first frame and begun loading.
    bool _started = false;
};
