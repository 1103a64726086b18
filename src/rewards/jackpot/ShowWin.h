#pragma once

#include "rewards/jackpot/JackpotWinnerBar.h"
#include "rewards/jackpot/State_JackpotWin.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"

/// Shows a win: at the table as a banner of `owner`, so that the hand stays in sight, and elsewhere as a popup.
inline void showWin(View& owner, const QString& uid, const QString& message, const QString& heading) {
    if (Root::isCurrent(StateId::RoomState))
        owner.add<JackpotWinnerBar>(uid, message, heading);
    else
        PopupManager::open<State_JackpotWin>(uid, message, heading);
}
