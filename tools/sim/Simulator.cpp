/*
 * Sets up the simulated platform and starts the client on it. The constructor settles which
 * servers the client talks to, starting a local sandbox for whatever the options leave open. Each
 * launch then builds a new device and client, while the key store, social network, store and
 * settings carry over from one launch to the next.
 */
#include "sim/Simulator.h"

#include "app/Deployment.h"

#include <QCoreApplication>

namespace sim {

// Members are initialised in the order of their declaration. Those that read options must be
// declared before _options, which moves it away, and _device after it.
Simulator::Simulator(Options options, TimeSource& time, Audio& audio)
    : settings(deploymentSettings()), keyStore(options.dataDir + "/keystore"),
      socialNetwork(time, options.dataDir + "/social"),
      store(SimulatedDevice(options.device, {}).isAndroid(), options.dataDir + "/store"), _options(std::move(options)),
      _time(time), _audio(audio), _device(std::make_unique<SimulatedDevice>(_options.device, QStringList())) {
    // Runs before the options are applied, because it sets both addresses and a single given
    // option must then override its own.
    if (_options.game.isEmpty() || _options.web.isEmpty())
        startSandbox();

    if (!_options.game.isEmpty()) {
        // The leading slashes make QUrl read "localhost:9000" as host and port; without them
        // "localhost" would be taken for a scheme. A missing port gives -1.
        const QUrl address("//" + _options.game);
        if (address.host().isEmpty() || address.port() <= 0)
            throw std::runtime_error("--game takes HOST:PORT.");
        settings.SERVER_IP = address.host();
        settings.SERVER_PORT = address.port();
    }
    if (!_options.web.isEmpty())
        settings.BASE_URL = _options.web.endsWith(u'/') ? _options.web : _options.web + u'/';

    // Derived last, from the final base address, which must end in a slash for these paths to join
    // correctly.
    settings.FACEBOOK_PAGE_URL = settings.BASE_URL + "social/page";
    settings.FACEBOOK_PICTURE_URL = settings.BASE_URL + "social/";
    settings.PRIVACY_POLICY_URL = settings.BASE_URL + "privacy";
}

void Simulator::startSandbox() {
    // Gets the login hash and key from the same settings as the client, so that the two agree.
    _sandbox = std::make_unique<sandbox::Sandbox>(
        sandbox::Options{.dataDir = _options.dataDir + "/sandbox",
                         .picturesDir = QCoreApplication::applicationDirPath() + "/sandbox-pictures",
                         .seed = _options.seed,
                         .loginHash = settings.CLIENT_LOGIN_HASH,
                         .xorKey = settings.XOR_KEY,
                         .startTime = _time.epoch(),
                         .bonuses = _options.bonuses});
    settings.SERVER_IP = "127.0.0.1";
    settings.SERVER_PORT = _sandbox->gamePort();
    settings.BASE_URL = _sandbox->baseUrl();
}

void Simulator::launch(const QString& link) {
    // Comes first because the running client holds a reference to the device that the next line
    // replaces.
    quit();
    _device = std::make_unique<SimulatedDevice>(_options.device, link.isEmpty() ? QStringList() : QStringList{link});
    const Platform platform{.device = *_device,
                            .time = _time,
                            .audio = _audio,
                            .keyStore = keyStore,
                            .socialNetwork = socialNetwork,
                            .applicationDir = QCoreApplication::applicationDirPath(),
                            .storageDir = storageDir(),
                            .storeBilling = &store};
    _client = std::make_unique<Main>(platform, settings);
}

} // namespace sim
