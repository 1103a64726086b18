/*
 * Merges the features' command tables into one hash on first use, then passes each request to the
 * handler for its command.
 */
#include "sandbox/zone/Commands.h"

namespace sandbox::zone {

void handle(const QString& command, const Request& request) {
    static const Commands commands = [] {
        Commands all;
        for (const auto feature : {buddyCommands, giftCommands, inboxCommands, leaderboardCommands, lobbyCommands,
                                   profileCommands, rewardCommands})
            all.insert(feature());
        return all;
    }();

    // A missing key yields a null function pointer, which the next check catches.
    const auto handler = commands.value(command);
    if (!handler)
        throw Violation{"unknown command"};
    handler(request);
}

} // namespace sandbox::zone
