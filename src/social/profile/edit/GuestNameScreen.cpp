/*
 * Sends a checked first name to the server and closes the profile once it is accepted; an empty
 * name sends nothing.
 */
#include "social/profile/edit/GuestNameScreen.h"

#include "core/Log.h"
#include "services/session/SessionManager.h"
#include "signin/guest/GuestNameField.h"

void GuestNameScreen::confirm() {
    const QString name = part<GuestNameField>("nameField")->checkedName();
    if (name.isEmpty())
        return;
    auto& session = SessionManager::Instance();
    session.chosenUsername = name;
    post("mobile/set_guest_details.php", {{"userid", session.userDBID()}, {"first_name", name}},
         [this](const HttpReply& reply) {
             // A successful reply is not enough: its body must also read as 1. Otherwise the
             // screen stays open.
             if (reply.ok && Convert::toNumber(reply.text()) == 1)
                 leaveProfile();
             else
                 debugLog("STORE GUEST NAME FAILED!");
         });
}
