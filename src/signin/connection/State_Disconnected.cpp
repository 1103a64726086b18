/*
 * Gives two ways back after a session is lost, one to the title screen and one straight to signing
 * in. Both go through startOverAt().
 */
#include "signin/connection/State_Disconnected.h"

#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "ui/Root.h"
#include "ui/popups/Notice.h"
#include "ui/popups/PopupManager.h"

namespace {

void startOverAt(StateId state) {
    RunState::Instance().loadedBefore = true;
    RunState::Instance().disconnectedWhileLoading = false;
    ServerTidewire::Instance().clearTidewire();
    // The switch comes last, so the next state finds the flags and the link already reset.
    Root::switchState(state);
}

} // namespace

void State_Disconnected::reconnect() {
    startOverAt(StateId::State_MainMenu);
}

void showSessionEnded(const QString& heading, const QString& message) {
    constexpr int FONT_SIZE = 28;
    const auto onClickReconnect = [] { startOverAt(StateId::State_Connect); };
    PopupManager::open<State_IncomingMessage>(message, heading, onClickReconnect, FONT_SIZE, "Reconnect");
}
