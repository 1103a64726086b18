/*
 * Runs the connection popup from one pointer to the current screen, which feeds the heading,
 * message and buttons; showScreen() swaps it and signals the change. Failures go through the table
 * in ConnectionScreens and are kept for the message and the report. Leaving follows the screen's
 * exit, and sending a report leaves once the reply arrives.
 */
#include "signin/connection/Popup_Connect.h"

#include "platform/Device.h"
#include "services/Kernel.h"
#include "services/ServerTidewire.h"
#include "services/session/SessionManager.h"
#include "signin/connection/ProblemReport.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"

using namespace ConnectionScreens;

Popup_Connect& Popup_Connect::open() {
    const PopupManager& popups = PopupManager::getInstance();
    auto* popup = popups.find<Popup_Connect>();
    // A popup that is already closing is not reused, since the new screen would vanish with it.
    return popup && !popups.isClosing(popup) ? *popup : *PopupManager::open<Popup_Connect>();
}

void Popup_Connect::build() {
    Kernel::http().watchReachability(scope(), Config::get().BASE_URL, [this](bool reachable) {
        // While a report is pending the screen must stay, because leave() reads the exit from it
        // when the reply comes.
        if (!reachable && !_reportPending)
            showScreen(SCREEN_CONNECTINGFAILEDNOINTERNETCONNECTION);
    });
}

void Popup_Connect::showScreen(const ConnectionScreen& screen) {
    // Only the address is kept, so the screen must outlive the popup, as the constants do.
    _screen = &screen;
    setObjectName(screen.id);
    emit screenChanged();
}

void Popup_Connect::showFailure(const SessionFailure& failure, Rules rules) {
    if (failure.userCancelled)
        Kernel::platform().socialNetwork.logOut();
    // Stored before the screen changes, since message() may read it as soon as the change is
    // signalled.
    _failure = failure;
    showScreen(forFailure(failure, rules));
}

QString Popup_Connect::message() const {
    return _screen->message + (_screen == &SCREENFACEBOOKERROR ? _failure.message : QString());
}

bool Popup_Connect::isBusy() const {
    return _screen == &SCREEN_CONNECTTOFACEBOOK || _screen == &SCREEN_CONNECTTOSERVER;
}

void Popup_Connect::leave() {
    const ConnectionScreen::Exit exit = _screen->exit;
    auto& link = ServerTidewire::Instance();
    if (exit == DisconnectThenTitleScreen)
        link.disconnectUser();
    if (exit != LoginScreenKeepingLink)
        link.clearTidewire();
    const bool toLogin = exit == LoginScreen || exit == LoginScreenKeepingLink;
    Root::switchState(toLogin ? StateId::State_LogIn : StateId::State_MainMenu);
}

void Popup_Connect::sendReport() {
    // The first press sets the flag and goes on; later presses find it set and return, so one
    // popup posts one report.
    if (std::exchange(_reportPending, true))
        return;
    post("report-problem.php", problemReport(_failure, SessionManager::Instance().userId(), Kernel::device().info()),
         [this](const HttpReply&) { leave(); });
}
