#pragma once

#include "ui/View.h"

/// The player's level and the progress towards the next. It announces a change of level with a banner.
class LevelBar : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString level READ level NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)

public:
    /// The banner goes on `screen`, above everything else.
    explicit LevelBar(View& screen) : _screen(screen) {}

    [[nodiscard]] QString level() const { return _oldLevel == UNKNOWN ? QString() : QString::number(_oldLevel); }
    [[nodiscard]] double progress() const;

signals:
    void changed();

protected:
    void build() override;

private:
    static constexpr int UNKNOWN = -1;

    void refresh();

    View& _screen;
    int _oldLevel = UNKNOWN;
};
