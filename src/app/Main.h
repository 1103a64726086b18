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
    /// Sizes the texture that small art shares by the art's scale, unless the environment already does.
    void sizeSharedTexture();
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
    /// What `sizeSharedTexture` put in the environment, taken out again when the client goes, so that a client built
    /// after it, in this process or in one started from it, sizes its own.
    QByteArrayList _sharedTextureSides;
};
