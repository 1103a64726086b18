/*
 * Loads the first assets, then offers guest or social network, and lets the web server's login
 * gate decide whether the player moves on. Both choices must first win takeChoice() and then go
 * through passGate(), which either switches state or leaves the reason on the connection popup.
 */
#include "signin/State_LogIn.h"

#include "platform/Device.h"
#include "services/Kernel.h"
#include "services/session/SessionManager.h"
#include "signin/connection/Popup_Connect.h"
#include "ui/Root.h"

namespace {
constexpr double PAUSE_SECONDS = 0.5;
}

void State_LogIn::build() {
    // Again, because the title screen may have purged them.
    Root::enqueueFirstAssets();
    Root::assets().loadQueue(scope(), [this](double ratio) {
        // The callback also reports partial progress, so the pause may start only once the ratio
        // reaches 1.
        if (ratio < 1)
            return;
        after(PAUSE_SECONDS, [this] {
            _ready = true;
            emit readyChanged();
            offerChoice();
        });
    });
}

bool State_LogIn::offersGuest() const {
    return !Kernel::device().isAndroid();
}

void State_LogIn::chooseGuest() {
    if (!takeChoice())
        return;
    SessionManager::Instance().isFacebookUser = false;
    passGate(StateId::State_GuestLogin);
}

void State_LogIn::chooseSocialNetwork() {
    if (!takeChoice())
        return;
    // The desktop goes on to pick a debug account, and isFacebookUser keeps the value it had.
    if (!Kernel::device().isMobile())
        return passGate(StateId::State_FacebookTestUserSelect);
    SessionManager::Instance().isFacebookUser = true;
    passGate(StateId::State_Connect);
}

void State_LogIn::passGate(StateId target) {
    post("mobile/check_logins.php", SessionManager::platformField(), [target](const HttpReply& reply) {
        const auto gate = reply.json();
        // A reply that is not JSON counts as no connection, while JSON without a truthy "success"
        // is a refusal with its own message and code.
        if (!gate)
            return Popup_Connect::open().showScreen(ConnectionScreens::SCREEN_CONNECTINGFAILEDNOINTERNETCONNECTION);
        if (Convert::isTruthy(gate->value("success")))
            return Root::switchState(target);
        const SessionFailure refusal{Convert::jsonText(gate->value("message")), Convert::jsonText(gate->value("code"))};
        Popup_Connect::open().showFailure(refusal, ConnectionScreens::Rules::WithoutCredentials);
    });
}
