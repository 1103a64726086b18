/*
 * Answers the commands about buddies and blocked players, and settles buddy requests for the inbox
 * as well. A pending request exists only as a message in the inbox of the player who was asked,
 * whereas a friendship is stored in the buddy lists of both accounts. Changes are made to the
 * accounts first or last as the command needs, but notices go only to players who are online.
 */
#include "sandbox/zone/Commands.h"

namespace sandbox::zone {
namespace {

// The request stays in the bot's inbox for this long, so until then the status of the two is
// Pending.
constexpr std::chrono::seconds botAnswerDelay{5};

bool isRequestFrom(const Message& message, const Account& sender) {
    return message.type == Message::BuddyRequest && message.senderId == sender.id;
}

// No other record of a request is kept, so removing the message from the inbox also ends the
// pending state.
bool hasAsked(const Account& sender, const Account& asked) {
    return std::ranges::any_of(asked.inbox, [&](const Message& message) { return isRequestFrom(message, sender); });
}

void notify(const World& world, const Account& from, const Account& to, const char* subType, const QStringList& data) {
    if (const User* user = world.userOf(to.id))
        user->send("sADM", {"", "", subType, from.id, to.id, data.join('|')});
}

void announceChange(const World& world, const Account& one, const Account& other) {
    for (const Account* account : {&one, &other})
        if (const User* user = world.userOf(account->id))
            user->send("rUFC");
}

// Comparing addresses is enough here, because both sides are references to the stored accounts and
// not copies.
Account& otherPlayer(const Request& request, const QString& key) {
    Account& other = request.player(key);
    if (&other == &request.me())
        throw Violation{key + " is the sender's own"};
    return other;
}

// The end is exclusive: with 25 buddies, 10 and 20 give places 10 to 19, and both flags are true
// because there is more before and after. A start beyond the list gives an empty page.
void listPage(const Request& request) {
    const QStringList& buddies = request.playerOrMe("dbid").buddies;
    const int start = request.number("startVal", 0, INT_MAX);
    const int end = request.number("endVal", start, INT_MAX);
    const QStringList ids = buddies.mid(start, end - start);
    QStringList names;
    for (const QString& id : ids) {
        const Account* buddy = request.world.accounts.find(id);
        // An id without an account still gets an entry, since the client receives two parallel
        // lists that must stay equally long.
        names << (buddy ? buddy->name : "NULL");
    }
    request.reply("rFSLR", ids.join('|'), names.join('|'), start > 0 ? "true" : "false",
                  end < buddies.size() ? "true" : "false");
}

void askToBeBuddies(const Request& request) {
    World& world = request.world;
    Account& me = request.me();
    Account& other = otherPlayer(request, "id");
    // Both must be there, but the name shown is the account's: a sender cannot pose as somebody else.
    std::ignore = request.number("sfid");
    std::ignore = request.text("sending_name");

    // Buddies, blocked players and those with a request pending in either direction get no new
    // message. The reply below is the same in all cases, so it does not tell the sender which one
    // applied.
    if (buddyStatus(me, other) == BuddyStatus::None) {
        const int messageId = other.post(Message::BuddyRequest, {}, {}, me.id);
        notify(world, me, other, "mBR", fields(messageId, me.name));
        sendMessageCount(world, other);
        if (other.bot) {
            // The accounts and the world are captured by reference and must still exist at the
            // same address when the timer fires.
            world.clock.after(botAnswerDelay, [&world, &me, &other] {
                // The request must leave the inbox before it is answered. A leftover would turn
                // the status back to Pending once the two stopped being buddies.
                other.inbox.removeIf([&](const Message& message) { return isRequestFrom(message, me); });
                answerBuddyRequest(world, other, me.id, true);
            });
        }
    }
    request.reply("rBAR");
}

void removeBuddy(const Request& request) {
    Account& other = otherPlayer(request, "id");
    if (!request.me().buddies.removeOne(other.id))
        return request.reply("rBRKO");
    // The friendship is stored on both sides; without this the other player would still list the
    // sender.
    other.buddies.removeOne(request.me().id);
    request.reply("rBROK");
    announceChange(request.world, request.me(), other);
}

void toggleBlock(const Request& request) {
    const QString id = otherPlayer(request, "dbid").id;
    // removeOne tells whether the id was on the list. If it was, the player is now unblocked; if
    // not, the id is added.
    const bool nowBlocked = !request.me().blocked.removeOne(id);
    if (nowBlocked)
        request.me().blocked << id;
    request.reply("sBUOK", nowBlocked);
}

} // namespace

// The order of the checks decides: friendship outranks a block, since blocking a buddy leaves both
// buddy lists alone, and a block outranks a pending request. A block or request counts in either
// direction.
BuddyStatus buddyStatus(const Account& me, const Account& other) {
    if (me.buddies.contains(other.id))
        return BuddyStatus::Buddies;
    if (me.blocked.contains(other.id) || other.blocked.contains(me.id))
        return BuddyStatus::Blocked;
    return hasAsked(me, other) || hasAsked(other, me) ? BuddyStatus::Pending : BuddyStatus::None;
}

void answerBuddyRequest(World& world, Account& asked, const QString& senderId, bool accepted) {
    Account* sender = world.accounts.find(senderId);
    if (!sender)
        return;
    // Sent before the early return, so that the sender hears of a refusal too.
    notify(world, asked, *sender, accepted ? "mUABR" : "mUDBR", {asked.name});
    if (!accepted)
        return;
    befriend(asked, *sender);
    asked.earn(Award::GoodCompany);
    sender->earn(Award::GoodCompany);
    announceChange(world, asked, *sender);
}

void sendBlocked(const Request& request) {
    request.reply("rBU", request.me().blocked.join(':'));
}

Commands buddyCommands() {
    return {
        {"gFSL", listPage}, {"sAB", askToBeBuddies}, {"sRB", removeBuddy}, {"sBU", toggleBlock}, {"gBU", sendBlocked}};
}

} // namespace sandbox::zone
