/*
 * Plays sounds on a thread of its own. Calls are passed as events to a player that lives on that
 * thread, so its voices and counts need no lock. Playing and stopping do not wait, and run in the
 * order they were sent; asking for the counts waits for the answer.
 */
#include "platform/desktop/SystemAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMultiHash>
#include <QSoundEffect>

namespace {
constexpr qsizetype MAX_VOICES_PER_SOUND = 4;
}

class SystemAudio::Player : public QObject {
public:
    void play(const QString& file, double volume) {
        // With no output device the sound is only counted, and no voice is made for it.
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            ++_unheard;
            return;
        }
        _last = freeVoice(file);
        _last->setVolume(static_cast<float>(volume));
        _last->play();
    }

    void stopLast() {
        if (_last)
            _last->stop();
    }

    [[nodiscard]] Voices voices() const {
        Voices voices{.made = _voices.size(), .unheard = _unheard};
        for (const QSoundEffect* voice : _voices) {
            voices.playing += voice->isPlaying() ? 1 : 0;
            voices.failed += voice->status() == QSoundEffect::Error ? 1 : 0;
        }
        return voices;
    }

private:
    // One QSoundEffect cannot overlap itself, so a sound gets another voice when its others are busy.
    QSoundEffect* freeVoice(const QString& file) {
        const QList<QSoundEffect*> voices = _voices.values(file);
        if (const auto idle = std::ranges::find(voices, false, &QSoundEffect::isPlaying); idle != voices.end())
            return *idle;
        // QMultiHash lists the newest value first, so last() is the oldest voice: a fifth
        // overlapping play of a file takes that one over.
        if (voices.size() >= MAX_VOICES_PER_SOUND)
            return voices.last();
        auto* voice = new QSoundEffect(this);
        voice->setSource(QUrl::fromLocalFile(file));
        _voices.insert(file, voice);
        return voice;
    }

    QMultiHash<QString, QSoundEffect*> _voices;
    QSoundEffect* _last = nullptr;
    qsizetype _unheard = 0;
};

// The player gets no parent, since an object that has one cannot be moved to another thread.
SystemAudio::SystemAudio() : _player(new Player) {
    _thread.setObjectName("audio");
    _player->moveToThread(&_thread);
    _thread.start();
}

SystemAudio::~SystemAudio() {
    // The voices go on the thread that made them.
    QMetaObject::invokeMethod(
        _player, [player = _player] { delete player; }, Qt::BlockingQueuedConnection);
    // Only after the delete: once the event loop has ended, a blocking call to it would wait for
    // ever.
    _thread.quit();
    _thread.wait();
}

void SystemAudio::play(const QString& file, double volume) {
    QMetaObject::invokeMethod(_player, [player = _player, file, volume] { player->play(file, volume); });
}

void SystemAudio::stopLast() {
    QMetaObject::invokeMethod(_player, [player = _player] { player->stopLast(); });
}

SystemAudio::Voices SystemAudio::voices() const {
    Voices voices;
    // Blocking keeps the local result alive while the lambda fills it. Called on the audio thread
    // itself, this would deadlock.
    QMetaObject::invokeMethod(
        _player, [&voices, player = _player] { voices = player->voices(); }, Qt::BlockingQueuedConnection);
    return voices;
}
