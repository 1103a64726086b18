#include "sandbox/zone/Commands.h"

namespace sandbox::zone {
namespace {

// Unless a test chooses otherwise, amounts count in single chips and the client keeps its own names for the units.
void moneyUnits(const Request& request) {
    request.user.send("rCM", request.world.moneyUnits);
}

void playersOnline(const Request& request) {
    request.reply("rSPC", request.world.userCount());
}

void hiddenRooms(const Request& request) {
    request.reply("rUHR", "");
}

void lobbyEntered(const Request& request) {
    if (&request.player("id") != &request.me())
        throw Violation{"id is not the sender's own"};
}

} // namespace

Commands lobbyCommands() {
    return {{"gCM", moneyUnits}, {"gSPC", playersOnline}, {"gHR", hiddenRooms}, {"gPV", lobbyEntered}};
}

} // namespace sandbox::zone
