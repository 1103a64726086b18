#include "bench/client/Player.h"

#include "services/ServerTidewire.h"
#include "sim/drive/Script.h"
#include "ui/Root.h"
#include "ui/TableJoin.h"

namespace bench {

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

void Player::sitDown() {
    tap("SIT");
    tap("CUSTOM BUY IN:");
    advance(700);
}

bool Player::actIfAsked() {
    for (const char* button : {"#bCheck", "#bCall"}) {
        if (sees(button)) {
            tap(button);
            return true;
        }
    }
    return false;
}

} // namespace bench
