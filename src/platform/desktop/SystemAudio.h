#pragma once

#include "platform/Audio.h"

#include <QMultiHash>
#include <QObject>

class QSoundEffect;

/// Plays through the system's default output. Where there is none it plays nothing.
class SystemAudio : public QObject, public Audio {
public:
    void play(const QString& file, double volume) override;
    void stopLast() override;

private:
    QSoundEffect* freeVoice(const QString& file);

    QMultiHash<QString, QSoundEffect*> _voices;
    QSoundEffect* _last = nullptr;
};
