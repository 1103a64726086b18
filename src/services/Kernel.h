#pragma once

#include "core/Config.h"
#include "core/FrameClock.h"
#include "platform/Platform.h"
#include "platform/StageMetrics.h"

class AssetManager;
class FileStore;
class HttpClient;
class ProtectedStorage;

/// Owns the clocks, the platform layer and every service, for one run of the client.
class Kernel : public Singleton<Kernel> {
public:
    Kernel(Platform platform, BuildSettings settings);
    ~Kernel();

    /// Starts the services. Only the first call does anything.
    void init();
    /// Opens a web or ftp address in the system browser; any other is ignored.
    static void launchURL(const QString& url);

    [[nodiscard]] static const Platform& platform() { return Instance()._platform; }
    [[nodiscard]] static Device& device() { return platform().device; }
    [[nodiscard]] static const StageMetrics& metrics() { return Instance()._metrics; }
    [[nodiscard]] static WallClock& wallClock() { return Instance()._wallClock; }
    [[nodiscard]] static FrameClock& frameClock() { return Instance()._frameClock; }
    [[nodiscard]] static HttpClient& http();
    [[nodiscard]] static FileStore& storage();
    [[nodiscard]] static ProtectedStorage& protectedStorage();
    [[nodiscard]] static AssetManager& assets();

private:
    struct Facilities;
    struct Services;

    const Platform _platform;
    const Config _config;
    const StageMetrics _metrics;
    WallClock _wallClock;
    FrameClock _frameClock;
    std::unique_ptr<Facilities> _facilities;
    std::unique_ptr<Services> _services;
    bool _started = false;
};
