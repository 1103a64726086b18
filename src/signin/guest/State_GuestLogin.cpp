/*
 * Keeps the guest's name in the session once it passes its check, then moves on to the avatar
 * screen.
 */
#include "signin/guest/State_GuestLogin.h"

#include "services/session/SessionManager.h"
#include "signin/guest/GuestNameField.h"
#include "ui/Root.h"

void State_GuestLogin::confirm() {
    const QString name = part<GuestNameField>("nameField")->checkedName();
    // The name is tested first, so a refused one leaves the choice open for another try.
    if (name.isEmpty() || !takeChoice())
        return;
    SessionManager::Instance().chosenUsername = name;
    Root::switchState(StateId::State_GuestAvatar);
}
