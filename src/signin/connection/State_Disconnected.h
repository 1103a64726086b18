#pragma once

#include "ui/popups/Popup.h"

/// The connection was lost after sign-in. The one way on is the title screen.
class State_Disconnected : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public slots:
    void reconnect();
};

/// The server ended the session and said why. Dismissing the popup signs in again.
void showSessionEnded(const QString& heading, const QString& message);
