#pragma once

#include "core/Singleton.h"

#include <QString>

/// Plays the sound effects by name, and holds the player's sound switch.
class SoundManager : public Singleton<SoundManager> {
public:
    /// Only the first call does anything.
    void init();
    /// A name that is not loaded plays nothing.
    void playSoundEffectFromResource(const QString& audioResource, double volume = 1, bool stopPrevious = false) const;

    bool soundEnabled = false;

private:
    bool _started = false;
};
