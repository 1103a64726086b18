#pragma once

#include "app/Main.h"
#include "sandbox/Sandbox.h"
#include "sim/standins/SimulatedDevice.h"
#include "sim/standins/StandInKeyStore.h"
#include "sim/standins/StandInSocialNetwork.h"
#include "sim/standins/StandInStore.h"

namespace sim {

struct Options {
    QString device = "ios-phone";
    QString dataDir{};
    quint64 seed = 1;
    /// Other servers than the built-in sandbox: "HOST:PORT" and a base URL.
    QString game{};
    QString web{};
    /// Whether the sandbox offers new accounts their bonuses.
    bool bonuses = true;
};

/// The client on a simulated device, with stand-ins for everything around it.
class Simulator {
public:
    /// Starts the sandbox, but not yet the client. Throws std::runtime_error for options that cannot work.
    Simulator(Options options, TimeSource& time, Audio& audio);

    /// Starts the client, after ending the one that runs. `link` is the launch link, if any.
    void launch(const QString& link = {});
    void quit() { _client.reset(); }

    [[nodiscard]] bool isRunning() const { return _client != nullptr; }
    [[nodiscard]] QQuickWindow& window() { return _client->window(); }
    [[nodiscard]] SimulatedDevice& device() { return *_device; }
    /// Null when both servers are elsewhere.
    [[nodiscard]] sandbox::Sandbox* sandbox() { return _sandbox.get(); }
    [[nodiscard]] bool usesOtherGameServer() const { return !_options.game.isEmpty(); }
    /// The client's private directory.
    [[nodiscard]] QString storageDir() const { return _options.dataDir + "/client"; }

    /// What the next launch is built with.
    BuildSettings settings;
    StandInKeyStore keyStore;
    StandInSocialNetwork socialNetwork;
    StandInStore store;

private:
    void startSandbox();

    const Options _options;
    TimeSource& _time;
    Audio& _audio;
    std::unique_ptr<sandbox::Sandbox> _sandbox;
    std::unique_ptr<SimulatedDevice> _device;
    std::unique_ptr<Main> _client;
};

} // namespace sim
