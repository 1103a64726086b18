#pragma once

#include "sandbox/zone/Request.h"

/// The zone extension "pkLogin". Each feature's file lists the commands that it answers.
namespace sandbox::zone {

using Commands = QHash<QString, void (*)(const Request&)>;

Commands buddyCommands();
Commands giftCommands();
Commands inboxCommands();
Commands leaderboardCommands();
Commands lobbyCommands();
Commands profileCommands();
Commands rewardCommands();

/// Throws a Violation for an unknown command.
void handle(const QString& command, const Request& request);

/// Tells the player, if online, that the inbox has changed.
void sendMessageCount(const World& world, const Account& account);
void sendBlocked(const Request& request);
/// Settles a buddy request that has just left the inbox of the one who was asked.
void answerBuddyRequest(World& world, Account& asked, const QString& senderId, bool accepted);

enum class BuddyStatus { None, Buddies, Pending, Blocked };
[[nodiscard]] BuddyStatus buddyStatus(const Account& me, const Account& other);

} // namespace sandbox::zone
