#pragma once

#include "ui/View.h"

/// A widget of the feature menu that counts every second. It counts while it is hidden too, but tells its look
/// only while it can be seen, so that a closed menu costs no frames.
class FeatureTicker : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY shownChanged)

public:
    /// Its look waits, like the menu's, until the menu is first opened.
    FeatureTicker() { deferLookUntilShown(); }

    [[nodiscard]] virtual QString text() const = 0;

signals:
    void shownChanged();

protected:
    /// Starts the ticks afresh, the first a second from now.
    void startTicking() {
        _ticks.stop();
        _ticks = everyMs(1000, [this] { onTick(); });
    }
    /// Whether it was ticking.
    bool stopTicking() {
        const bool wasTicking = _ticks.running();
        _ticks.stop();
        return wasTicking;
    }
    virtual void onTick() = 0;

    void show() {
        if (isVisible())
            emit shownChanged();
    }
    void itemChange(ItemChange change, const ItemChangeData& data) override {
        View::itemChange(change, data);
        if (change == ItemVisibleHasChanged && !isDisposed())
            show();
    }

private:
    Timer _ticks;
};
