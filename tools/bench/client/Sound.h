#pragma once

#include "platform/desktop/SystemAudio.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace bench {

/// A sound server of the bench's own, for the clients it measures to play into: its own runtime folder, one sink
/// that plays to nowhere, and no clients but ours. From its start to its end, this process and every process it
/// starts play there, and only there. Throws std::runtime_error when it cannot start.
class SoundServer {
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

private:
    QTemporaryDir _folder{QDir::tempPath() + "/velmar-bench-sound-XXXXXX"};
    QProcess _server;
};

/// The app's own audio, counting the sounds that the client asks it to play.
class CountingAudio : public Audio {
public:
    void play(const QString& file, double volume) override;
    void stopLast() override { _audio.stopLast(); }

    [[nodiscard]] int played() const { return _played; }
    /// The voices made so far; each plays through a stream of its own.
    [[nodiscard]] qsizetype voices() const;
    /// Throws std::runtime_error unless the sounds were really heard: there was an output to play them on, at least
    /// one was played and none failed to load.
    void checkHeard() const;

private:
    SystemAudio _audio;
    int _played = 0;
};

} // namespace bench
