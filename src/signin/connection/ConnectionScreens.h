/*
 * Holds the texts and exits of the connection popup's screens and maps a session failure to one of
 * them. The screens are inline constants, so each has a single address in the whole program.
 * forFailure() returns references to them, and the popup keeps a pointer and compares addresses to
 * tell screens apart. A screen's exit decides what leaving does and also, through takesReport(),
 * which buttons are offered.
 */
#pragma once

#include "services/session/SessionFailure.h"

/// One screen of the connection popup.
struct ConnectionScreen {
    // Where leaving the popup leads. None means the screen offers no way out, as with progress, a
    // ban or an outdated version. DisconnectThenTitleScreen also disconnects the user first, and
    // LoginScreenKeepingLink is the one exit that does not clear the server link.
    enum class Exit {
        None,
        TitleScreen,
        DisconnectThenTitleScreen,
        LoginScreen,
        LoginScreenKeepingLink,
    };

    // Becomes the popup's object name while the screen shows.
    const char* id;
    const char* heading;
    // Shown as it stands, except that SCREENFACEBOOKERROR gets the failure's own message appended,
    // which is why its text ends in blank lines.
    const char* message;
    Exit exit = Exit::None;

    /// The screens that offer "Reconnect" and "Send Report" in place of "OKAY".
    [[nodiscard]] constexpr bool takesReport() const { return exit == Exit::LoginScreen; }
};

namespace ConnectionScreens {
using enum ConnectionScreen::Exit;

// The popup counts as busy when its pointer equals the address of one of the first two screens, so
// a copy with the same texts would not count.
inline constexpr ConnectionScreen SCREEN_CONNECTTOFACEBOOK{"connecttofacebook", "LOADING", "CONNECTING TO FACEBOOK..."},
    SCREEN_CONNECTTOSERVER{"connecttoserver", "LOADING", "CONNECTING TO SERVER..."},
    SCREEN_CONNECTINGFACEBOOKFAILED{"connectingfailed", "LOADING", "FAILED TO CONNECT TO FACEBOOK", TitleScreen},
    SCREEN_CONNECTINGFAILEDUSERBANNED{"connectingfaileduserbanned", "BANNED",
                                      "YOU HAVE BEEN BANNED FROM PLAYING VELMAR POKER"},
    SCREEN_CONNECTINGFAILEDNOINTERNETCONNECTION{"connectingfailednointernetconnection", "SYSTEM CONNECTION LOST",
                                                "Login again when your connection is restored",
                                                DisconnectThenTitleScreen},
    SCREEN_CONNECTINGFAILEDGENERALERROR{"screenConnectingfailedgeneralerror", "Login failure",
                                        "Couldn't connect to server.\nCheck your connection and try again.",
                                        LoginScreen},
    SCREEN_CONNECTINGFAILEDDEVICEFULL{"screenConnectingfaileddevicefull", "Login failure",
                                      "There is no room left on this device to keep your account.\n"
                                      "Free some space and try again.",
                                      LoginScreen},
    SCREEN_CONNECTINGFAILEDOLDVERSION{"connectingfailednooldversion", "INCORRECT VERSION",
                                      "YOU MUST UPDATE TO THE LATEST VERSION OF VELMAR POKER BEFORE YOU CAN CONTINUE"},
    SCREEN_CONNECTINGFAILEDCURRENTLYUNAVALIABLE{"connectingfailedcurrentlyunavaliable", "WARNING",
                                                "VELMAR MOBILE IS NOT CURRENTLY AVAILABLE TO PLAY"},
    SCREEN_CONNECTINGFAILEDAPPLICATIONTURNEDOFF{"connectingfailedapplicationturnedoff", "LOADING",
                                                "FAILED TO CONNECT TO FACEBOOK, PLEASE EXIT AND GO TO SETTINGS, SELECT "
                                                "FACEBOOK AND ALLOW VELMAR POKER TO USE YOUR ACCOUNT",
                                                TitleScreen},
    SCREEN_SERVERDOWN{"serverdown", "SERVER DOWN", "SERVER IS DOWN FOR MAINTENANCE", TitleScreen},
    SCREEN_USERDECLINEDFACEBOOKLOGIN{"userdeclinedfacebooklogin", "LOGIN ERROR", "LOGIN FAILED, PLEASE TRY AGAIN",
                                     TitleScreen},
    SCREEN_LOGINFAILED{"screenloginfailed", "LOADING", "FAILED TO LOGIN, INVALID DETAILS", LoginScreenKeepingLink},
    SCREENFACEBOOKERROR{"screenfacebookerror", "Login failure",
                        "Couldn't connect to Facebook.\n"
                        "The following error occurred while retrieving Facebook login details:\n\n",
                        LoginScreen};

/// The login gate and the guest sign-up know no social-network error and no invalid details.
enum class Rules { Full, WithoutCredentials };

/// The session-failure table: the first rule that matches wins.
[[nodiscard]] inline const ConnectionScreen& forFailure(const SessionFailure& failure, Rules rules) {
    // Tested before the codes, so a cancelled login shows as declined whatever code came with it.
    if (failure.userCancelled)
        return SCREEN_USERDECLINEDFACEBOOKLOGIN;
    if (failure.code == "SESSION_ERROR_SERVER_DOWN") {
        // One code covers two cases, and only the exact message tells them apart. "Can't login as
        // iOS right now" gives the not-available screen, which has no exit; any other wording
        // gives the maintenance screen, which leads back to the title.
        const bool platformClosed =
            failure.message == "Can't login as iOS right now" || failure.message == "Can't login as android right now";
        return platformClosed ? SCREEN_CONNECTINGFAILEDCURRENTLYUNAVALIABLE : SCREEN_SERVERDOWN;
    }
    if (failure.code == "SESSION_ERROR_INVALID_LOGIN")
        return SCREEN_CONNECTINGFACEBOOKFAILED;
    if (failure.code == "APPLICATION_TURNED_OFF")
        return SCREEN_CONNECTINGFAILEDAPPLICATIONTURNEDOFF;
    // Under WithoutCredentials this code and "LOGIN_FAILED" match nothing and end as the general
    // failure.
    if (rules == Rules::Full && failure.code == "FACEBOOK_SESSION_ERROR")
        return SCREENFACEBOOKERROR;
    if (rules == Rules::Full && failure.code == "LOGIN_FAILED")
        return SCREEN_LOGINFAILED;
    if (failure.code == ERROR_DEVICE_FULL)
        return SCREEN_CONNECTINGFAILEDDEVICEFULL;
    // Codes without a rule end here, so an unfamiliar one still gives a screen that offers a
    // reconnect and a report.
    return SCREEN_CONNECTINGFAILEDGENERALERROR;
}

} // namespace ConnectionScreens
