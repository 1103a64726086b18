#pragma once

#include "core/Singleton.h"

#include <QString>

#include <optional>

/// Values that outlive the screens that set them. In memory only.
struct RunState : Singleton<RunState> {
    /// False before the stage has started, and on a phone or tablet while the application is in the background.
    bool activated = false;
    /// False while the table is catching up; updates are then applied without animation.
    bool clientReady = false;

    /// The preloader has finished once.
    bool loadedBefore = false;
    bool disconnectedWhileLoading = false;

    /// The server asked the next lobby to open the chip names, or the like-page popup.
    bool CHIP_MENU = false;
    bool LIKE_POPUP = false;

    bool CHAT_BUBBLES_ENABLED = true;
    /// The chat line that was being typed when the player's turn came.
    QString previouslyEnteredText;
    /// The hand that started last at the table visited last; the support form quotes it.
    QString _lastGameId;
    /// What the last shoot-out had left to count, for the next screen's to go on with.
    std::optional<int> shootOutSeconds;
    /// The database id of the player whose countdown that is.
    QString shootOutPlayer;
};
