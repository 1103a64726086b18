#pragma once

#include <QString>

/// Plays sound files over each other.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(const QString& file, double volume) = 0;
    /// Stops the sound that was started last.
    virtual void stopLast() = 0;
};
