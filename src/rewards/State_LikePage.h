#pragma once

#include "services/Kernel.h"
#include "ui/popups/Popup.h"

/// Invites the player to the game's page on the social network.
class State_LikePage : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public slots:
    void like() { Kernel::launchURL(Config::get().FACEBOOK_PAGE_URL); }
};
