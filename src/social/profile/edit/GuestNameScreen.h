#pragma once

#include "social/profile/ProfileScreen.h"

/// Lets a guest change their first name.
class GuestNameScreen : public ProfileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ProfileScreen::ProfileScreen;

public slots:
    void confirm();
};
