/*
 * Finds a sound by name among the assets and plays it while the switch is on.
 */
#include "services/SoundManager.h"

#include "platform/AssetManager.h"
#include "platform/Audio.h"
#include "services/Kernel.h"

void SoundManager::init() {
    if (!std::exchange(_started, true))
        soundEnabled = true;
}

void SoundManager::playSoundEffectFromResource(const QString& audioResource, double volume, bool stopPrevious) const {
    if (!soundEnabled)
        return;
    Audio& audio = Kernel::platform().audio;
    // Comes before the lookup, so the last sound stops even when the new name is not loaded.
    if (stopPrevious)
        audio.stopLast();
    if (const QString file = Kernel::assets().getSound(audioResource); !file.isEmpty())
        audio.play(file, volume);
}
