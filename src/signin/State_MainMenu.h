#pragma once

#include "signin/ChoiceScreen.h"

/// The title screen, where a failed or lost connection leads. Its one button signs in again.
class State_MainMenu : public ChoiceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public slots:
    void logIn();

protected:
    void build() override { offerChoice(); }
};
