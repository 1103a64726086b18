#include "bench/client/Sound.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>

#include <csignal>

#include <sys/prctl.h>

namespace bench {
namespace {

constexpr int START_PATIENCE_MS = 10'000;
constexpr int STOP_PATIENCE_MS = 5'000;
constexpr int POLL_MS = 20;

[[noreturn]] void cannotStart(const QString& why) {
    throw std::runtime_error("The bench's sound server did not start, so nothing can be measured with sound: " +
                             why.toStdString());
}

} // namespace

// PulseAudio, which is what Qt plays through here. It runs in the foreground as our child, never exits by itself,
// loads no configuration and no module but a null sink and its socket, and refuses clients that would load more.
// Run as root, it warns that it is not meant to be and carries on; what it prints is shown only if it fails.
SoundServer::SoundServer() {
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty())
        cannotStart("pulseaudio is not installed.");
    if (!_folder.isValid())
        cannotStart("no folder for it.");
    const QString socket = _folder.filePath("native");
    // What it prints goes to a file, read only when it fails, rather than into the memory of the bench, which the soak
    // counts.
    const QString log = _folder.filePath("log");
    const auto said = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    };

    // It keeps its files in its own folder,
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        environment.insert(variable, _folder.path());
    environment.insert("PULSE_RUNTIME_PATH", _folder.filePath("runtime"));
    environment.insert("PULSE_STATE_PATH", _folder.filePath("state"));
    // and looks for no desktop's message bus, which the display would have it start.
    for (const char* variable : {"PULSE_SERVER", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(variable);
    _server.setProcessEnvironment(environment);
    _server.setProcessChannelMode(QProcess::MergedChannels);
    _server.setStandardOutputFile(log);
    // Should the bench die, its server goes with it.
    _server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    _server.start(program, {"-n", "--daemonize=no", "--use-pid-file=no", "--system=no", "--exit-idle-time=-1",
                            "--disallow-exit", "--disallow-module-loading", "--high-priority=no", "--realtime=no",
                            "--log-target=stderr", "--load=module-null-sink sink_name=bench",
                            "--load=module-native-protocol-unix auth-anonymous=1 socket=\"" + socket + '"'});
    if (!_server.waitForStarted())
        cannotStart(_server.errorString());

    for (const QDeadlineTimer deadline(START_PATIENCE_MS);; _server.waitForFinished(POLL_MS)) {
        if (_server.state() != QProcess::Running)
            cannotStart("it ended at once, saying\n" + said());
        if (deadline.hasExpired()) {
            _server.kill();
            _server.waitForFinished();
            cannotStart("it opened no socket, saying\n" + said());
        }
        QLocalSocket probe;
        probe.connectToServer(socket);
        if (probe.waitForConnected(POLL_MS))
            break;
    }

    // A client that cannot reach it starts no server of its own, and reads no settings of the machine's.
    const QString clientSettings = _folder.filePath("client.conf");
    QFile settings(clientSettings);
    if (!settings.open(QIODevice::WriteOnly) || settings.write("autospawn = no\n") < 0)
        cannotStart("its clients' settings cannot be written.");
    settings.close();
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + socket));
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(clientSettings));
}

SoundServer::~SoundServer() {
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_CLIENTCONFIG");
    _server.terminate();
    if (!_server.waitForFinished(STOP_PATIENCE_MS)) {
        _server.kill();
        _server.waitForFinished();
    }
}

void CountingAudio::play(const QString& file, double volume) {
    ++_played;
    _audio.play(file, volume);
}

qsizetype CountingAudio::voices() const {
    return _audio.voices().made;
}

void CountingAudio::checkHeard() const {
    // The app's audio plays nothing where there is no output. A reading of such a client would be of one that is
    // quieter than the app, so it is refused.
    const SystemAudio::Voices voices = _audio.voices();
    if (voices.unheard > 0)
        throw std::runtime_error("The client had no audio output to play its sounds on.");
    if (_played == 0)
        throw std::runtime_error("The client played no sound.");
    if (voices.failed > 0)
        throw std::runtime_error("The client could not read " + std::to_string(voices.failed) + " of its sounds.");
}

} // namespace bench
