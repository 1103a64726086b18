#pragma once

#include "signin/connection/ConnectionScreens.h"
#include "ui/popups/Popup.h"

/// Shows how signing in is going, or why it stopped, and watches whether the web server can be reached.
class Popup_Connect : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString heading READ heading NOTIFY screenChanged)
    Q_PROPERTY(QString message READ message NOTIFY screenChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY screenChanged)
    Q_PROPERTY(bool hasExit READ hasExit NOTIFY screenChanged)
    Q_PROPERTY(bool takesReport READ takesReport NOTIFY screenChanged)

public:
    /// The open connection popup, or a new one.
    static Popup_Connect& open();

    void showScreen(const ConnectionScreen& screen);
    /// Applies the session-failure table.
    void showFailure(const SessionFailure& failure, ConnectionScreens::Rules rules = ConnectionScreens::Rules::Full);

    [[nodiscard]] QString heading() const { return _screen->heading; }
    [[nodiscard]] QString message() const;
    [[nodiscard]] bool isBusy() const;
    [[nodiscard]] bool hasExit() const { return _screen->exit != ConnectionScreen::Exit::None; }
    [[nodiscard]] bool takesReport() const { return _screen->takesReport(); }

public slots:
    void leave();
    void sendReport();

signals:
    void screenChanged();

protected:
    void build() override;

private:
    const ConnectionScreen* _screen = &ConnectionScreens::SCREEN_CONNECTTOFACEBOOK;
    SessionFailure _failure;
    bool _reportPending = false;
};
