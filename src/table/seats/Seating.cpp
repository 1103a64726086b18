/*
 * Carries the player's requests to stand, sit out or come back to the server, and changes the
 * local state when the server's messages say so. Buy-in messages open a popup, and takeSeat() is
 * where `currentSeat` changes, for sitting and standing alike. Others follow through
 * `ownSeatChanged` and `satOutChanged`.
 */
#include "table/seats/Seating.h"

#include "services/ServerTidewire.h"
#include "table/betting/Betting.h"
#include "table/buyin/State_BuyIn.h"
#include "table/buyin/State_TournamentBuyIn.h"
#include "table/chrome/TableNotices.h"
#include "ui/Root.h"
#include "ui/popups/Banner.h"
#include "ui/popups/PopupManager.h"

namespace {
constexpr int STANDING = -1;
constexpr double BANNER_SECONDS = 3.5;
} // namespace

template <class BuyIn, class Terms>
void Seating::offerSeat(const Terms& terms) {
    // A message without a valid seat is dropped, and so is a repeated offer while the same kind of
    // popup is open.
    if (_table.isSeat(terms.seat) && !PopupManager::getInstance().getIfPopupExists<BuyIn>())
        PopupManager::open<BuyIn>(terms, whileAlive(scope(), Callback([this] { onClickStand(); })));
}

void Seating::build() {
    onMessage("rBIW", [](const Fields&) { PopupManager::open<State_CantSitDownYet>(); });
    onMessage("rBI", [this](const Fields& message) { offerSeat<State_BuyIn>(CashierTerms::read(message)); });
    onMessage("rSGBI",
              [this](const Fields& message) { offerSeat<State_TournamentBuyIn>(TournamentTerms::read(message)); });
    onMessage("sitOK", [this](const Fields& message) {
        // A field that is no number reads as -1 and fails isSeat(), so a malformed message cannot
        // make the player stand.
        if (const int seat = indexIn(message, 2); _table.isSeat(seat))
            takeSeat(seat);
    });
    onMessage("rSTOK", [this](const Fields&) { takeSeat(STANDING); });
    onMessage("rSO", &Seating::onSatOut);
    onMessage("rSI", [this](const Fields&) { setSatOut(false); });
}

// The sat-out flag is cleared even if the seat stays the same. When the signal goes out,
// `currentSeat` already holds the new seat.
void Seating::takeSeat(int seat) {
    setSatOut(false);
    if (const int former = std::exchange(_table.currentSeat, seat); former != seat)
        emit ownSeatChanged(former);
}

void Seating::onSatOut(const Fields& message) {
    setSatOut(true);
    // The flag is set for whatever reason field 2 gives, but only "request" brings the banner. A
    // count of 1 reads "1 HAND.", and 0 or 5 takes "HANDS.".
    if (message.text(2) != "request")
        return;
    const int hands = message.integer(3);
    Banner* banner = _screen.add<NotificationBar>("YOU WILL BE SAT-OUT FOR " + QString::number(hands) +
                                                  (hands == 1 ? " HAND." : " HANDS."));
    banner->after(BANNER_SECONDS, [banner] { banner->dispose(); });
}

void Seating::setSatOut(bool satOut) {
    _isSatOut = satOut;
    emit satOutChanged();
}

// The player's clock is stopped before the request goes out. The seat itself is kept until "rSTOK"
// arrives.
void Seating::onClickStand() {
    if (!_table.isSeated())
        return;
    _betting.forceStopMyTimer();
    sendToRoom("tST");
}

// The flag turns only with "rSO" or "rSI", so a second click before the answer sends the same
// request again.
void Seating::onClickSitInOut() const {
    sendToRoom(_isSatOut ? "aSI" : "aSO");
}

void Seating::leaveTable() {
    // This disposes of the active state, so the function is static and touches no member
    // afterwards.
    Root::switchState(StateId::LobbyState);
    ServerTidewire::Instance().backToLobby();
}
