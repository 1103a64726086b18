#pragma once

#include "ui/View.h"

/// The ring around a seat's picture that empties while its player is to act. It is centred on its position.
class BigClockSweep : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(double diameter MEMBER _diameter NOTIFY diameterChanged)
    /// The part of the turn that has gone, from 0 to 1.
    Q_PROPERTY(double elapsed MEMBER _elapsed NOTIFY elapsedChanged)

public:
    explicit BigClockSweep(Callback onTimeout) : _onTimeout(std::move(onTimeout)) {}

    /// Shows the whole ring and starts to empty it.
    void go(double seconds, double diameter) {
        stop();
        setProperty("diameter", diameter);
        setVisible(true);
        _run = tween(this, seconds).to("elapsed", 1).then(_onTimeout);
    }
    void stop() {
        _run.stop();
        setVisible(false);
        setProperty("elapsed", 0);
    }

signals:
    void diameterChanged();
    void elapsedChanged();

private:
    const Callback _onTimeout;
    double _diameter = 0;
    double _elapsed = 0;
    Tween _run;
};
