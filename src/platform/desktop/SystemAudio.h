#pragma once

#include "platform/Audio.h"

#include <QObject>
#include <QThread>

/// Plays through the system's default output. Where there is none it plays nothing.
///
/// The voices live on a thread of their own: starting one opens a stream and waits for the sound server to take it,
/// which costs about half a millisecond each time, and the frame loop should not wait for it.
class SystemAudio : public QObject, public Audio {
public:
    SystemAudio();
    ~SystemAudio() override;
    Q_DISABLE_COPY_MOVE(SystemAudio)

    void play(const QString& file, double volume) override;
    void stopLast() override;

    struct Voices {
        qsizetype made = 0;
        qsizetype playing = 0;
        /// Whose sound could not be read.
        qsizetype failed = 0;
        /// Sounds asked for where there was no output to play them on.
        qsizetype unheard = 0;
    };
    /// Once every sound asked for so far has started.
    [[nodiscard]] Voices voices() const;

private:
    class Player;

    QThread _thread;
    /// Lives on `_thread`, and only that thread touches it.
    Player* _player;
};
