/*
 * Scripts a simulated player's moves as taps, waits and advances of the driver's clock. The order
 * matters: signUp reaches the lobby, join opens a table, sitDown takes a seat, and only then can
 * the betting moves find their buttons. join and leaveTable check that the expected state became
 * current and throw sim::DriveError if it did not, while leave switches the state directly.
 */
#include "bench/client/Player.h"

#include "services/ServerTidewire.h"
#include "sim/drive/Script.h"
#include "ui/Root.h"
#include "ui/TableJoin.h"

namespace bench {

void leaveOneSeat(sandbox::Table& table) {
    // A free seat has user -1. With six such seats, five bots are added and one seat stays open.
    const auto free = std::ranges::count(table.snapshot().seats, -1, &sandbox::SeatSnapshot::user);
    table.addBots(static_cast<int>(free) - 1);
}

void Player::signUp() {
    launch();
    for (const char* command : {"tap GUEST LOGIN", "tap Enter first name", "type Bench", "tap OKAY", "tap #avatar1",
                                "tap OKAY", "wait PLAY NOW", "advance 200"})
        sim::runCommand(*this, command);
}

void Player::join(int room) {
    TableJoin::join(room);
    if (!advanceUntil([] { return Root::isCurrent(StateId::RoomState); }))
        throw sim::DriveError("The table did not open.");
}

void Player::leave() {
    Root::switchState(StateId::LobbyState);
    ServerTidewire::Instance().backToLobby();
    settle();
}

void Player::sitDown(bool keptOnTop) {
    tap("SIT");
    if (keptOnTop)
        tap("#topOff");
    tap("CUSTOM BUY IN:");
    advance(700);
}

bool Player::actIfAsked() {
    // CHECK is looked for first, so the player calls only when no check button is seen.
    for (const char* button : {"#bCheck", "#bCall"}) {
        if (sees(button)) {
            tap(button);
            return true;
        }
    }
    return false;
}

void Player::openAndCloseRaisePicker() {
    tap("#bRaise");
    wait("POT:");
    // A touch on the table left of the picker closes it.
    tap("@0.3,0.3");
    wait("#bRaise");
}

bool Player::playTurn(int turn) {
    // A visible fold button is the sign that it is the player's turn.
    if (!sees("#bFold"))
        return false;
    // One turn in five folds and one in three raises, when the player may; the rest check or call.
    if (turn % 5 == 4) {
        // Folding is tested first, so turn 9 folds although it is also a multiple of three.
        tap("#bFold");
    } else if (turn % 3 == 0 && sees("#bRaise")) {
        tap("#bRaise");
        tap("#upArrow");
        tap("CONFIRM");
    } else {
        tap(sees("#bCheck") ? "#bCheck" : "#bCall");
    }
    return true;
}

void Player::sitOutAndIn() {
    constexpr qint64 AWAY_MS = 4000;
    tap("#leaveButton");
    tap("SIT OUT");
    advance(AWAY_MS);
    tap("#leaveButtonSatOut");
    tap("SIT IN");
}

void Player::openAndCloseChat() {
    constexpr qint64 READING_MS = 1500;
    tap("#chatButton");
    advance(READING_MS);
    key(Qt::Key_Back);
}

void Player::leaveTable() {
    tap("#leaveButton");
    tap("LEAVE TABLE");
    if (!advanceUntil([] { return Root::isCurrent(StateId::LobbyState); }))
        throw sim::DriveError("The table did not close.");
}

} // namespace bench
