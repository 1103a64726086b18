#include "platform/desktop/SystemAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace {
constexpr qsizetype MAX_VOICES_PER_SOUND = 4;
}

void SystemAudio::play(const QString& file, double volume) {
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    _last = freeVoice(file);
    _last->setVolume(static_cast<float>(volume));
    _last->play();
}

void SystemAudio::stopLast() {
    if (_last)
        _last->stop();
}

// One QSoundEffect cannot overlap itself, so a sound gets another voice when its others are busy.
QSoundEffect* SystemAudio::freeVoice(const QString& file) {
    const QList<QSoundEffect*> voices = _voices.values(file);
    if (const auto idle = std::ranges::find(voices, false, &QSoundEffect::isPlaying); idle != voices.end())
        return *idle;
    if (voices.size() >= MAX_VOICES_PER_SOUND)
        return voices.last();
    auto* voice = new QSoundEffect(this);
    voice->setSource(QUrl::fromLocalFile(file));
    _voices.insert(file, voice);
    return voice;
}
