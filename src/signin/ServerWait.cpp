/*
 * Ends a wait on a timer or on one of three signals of the server link, all of which lead to
 * giveUp, where the view is disposed and its owner told. Only fail also opens the error popup; a
 * login elsewhere or maintenance ends the wait without it.
 */
#include "signin/ServerWait.h"

#include "services/ServerTidewire.h"
#include "signin/connection/Popup_Connect.h"

namespace {
constexpr qint64 ANSWER_LIMIT_MS = 15'000;
}

void ServerWait::build() {
    const auto* link = &ServerTidewire::Instance();
    listen(link, &ServerTidewire::onConnectionLost, [this] { fail("The connection was lost"); });
    listen(link, &ServerTidewire::loggedInElsewhere, &ServerWait::giveUp);
    listen(link, &ServerTidewire::maintenanceStarted, &ServerWait::giveUp);
}

void ServerWait::expect(const QString& what) {
    _limit.stop();
    _limit = onceInMs(ANSWER_LIMIT_MS, [this, what] { fail("No answer to " + what); });
}

void ServerWait::fail(const QString& message) {
    giveUp();
    Popup_Connect::open().showFailure({message, "TIDEWIRE_ERROR"});
}

void ServerWait::giveUp() {
    dispose();
    call(_onGiveUp);
}
