/*
 * Puts a version check in front of signing in on mobile, then opens the connection popup on a
 * progress screen and adds a SignInRoad child that does the actual work. The desktop skips the
 * check. When the check fails or the build is older than the server's latest, the popup shows the
 * reason and no road is added.
 */
#include "signin/State_Connect.h"

#include "core/Version.h"
#include "platform/Device.h"
#include "services/Kernel.h"
#include "services/session/GuestFile.h"
#include "services/session/SessionManager.h"
#include "signin/SignInRoad.h"
#include "signin/connection/Popup_Connect.h"

using namespace ConnectionScreens;

void State_Connect::build() {
    if (Kernel::device().isMobile())
        post("getVersionNumber.php", {}, [this](const HttpReply& reply) { onVersionReply(reply); });
    else
        showProgress();
}

void State_Connect::onVersionReply(const HttpReply& reply) {
    const auto versions = reply.json();
    // When the web server cannot be reached at all, the popup's own watch says so in place of this.
    if (!versions)
        return Popup_Connect::open().showFailure({"The version check failed: " + reply.error, ERROR_SERVER_CONNECTION});

    const QString latest = Convert::jsonText(versions->value(Kernel::device().isAndroid() ? "android" : "ios"));
    if (isOlderVersion(Config::get().VersionNumber, latest))
        Popup_Connect::open().showScreen(SCREEN_CONNECTINGFAILEDOLDVERSION);
    else
        showProgress();
}

void State_Connect::showProgress() {
    // The guest text needs both no Facebook session and a guest file on the device. The choice
    // affects only the popup, since the road gets the same kind either way.
    const bool asGuest = !SessionManager::Instance().checkForFacebookSession() && GuestFile::exists();
    Popup_Connect::open().showScreen(asGuest ? SCREEN_CONNECTTOSERVER : SCREEN_CONNECTTOFACEBOOK);
    add<SignInRoad>(SignInRoad::Kind::Connect);
}
