/*
 * Leads from the title screen straight to signing in when the session can resume, and otherwise to
 * the login choice.
 */
#include "signin/State_MainMenu.h"

#include "services/FriendListStatus.h"
#include "services/session/SessionManager.h"
#include "ui/Root.h"

void State_MainMenu::logIn() {
    if (!takeChoice())
        return;
    FriendListStatus::Instance().init();
    if (SessionManager::Instance().canResume())
        return Root::switchState(StateId::State_Connect);
    // State_LogIn queues the first assets again, so they can be dropped here.
    Root::assets().purge();
    Root::switchState(StateId::State_LogIn);
}
