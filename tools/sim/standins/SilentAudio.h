#pragma once

#include "platform/Audio.h"

#include <QFileInfo>

namespace sim {

/// Plays nothing, and remembers the names of the latest sounds.
class SilentAudio : public Audio {
public:
    void play(const QString& file, double) override {
        constexpr qsizetype REMEMBERED = 1000;
        played << QFileInfo(file).baseName();
        if (played.size() > REMEMBERED)
            played.removeFirst();
    }
    void stopLast() override {}

    QStringList played;
};

} // namespace sim
