#pragma once

#include "signin/ChoiceScreen.h"

/// The first of a new guest's two screens: the name.
class State_GuestLogin : public ChoiceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public slots:
    void confirm();

protected:
    void build() override { offerChoice(); }
};
