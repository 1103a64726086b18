/*
 * Lists, counts, answers and deletes the messages in a player's inbox. Accepting and declining
 * first take the message out of the inbox and then, if it is a buddy request, hand its sender to
 * the buddy code. Whatever may change the inbox ends by sending the new message count.
 */
#include "sandbox/zone/Commands.h"

namespace sandbox::zone {
namespace {

// A message that is gone is no fault: a request can be answered both in its popup and in the inbox.
std::optional<Message> take(const Request& request) {
    QList<Message>& inbox = request.me().inbox;
    const auto found = std::ranges::find(inbox, request.number("id"), &Message::id);
    if (found == inbox.end())
        return std::nullopt;
    // Removed before anybody acts on it, so a second answer to the same message finds nothing and
    // settles nothing.
    return inbox.takeAt(found - inbox.begin());
}

void count(const Request& request) {
    sendMessageCount(request.world, request.me());
}

void list(const Request& request) {
    QStringList records;
    for (const Message& message : std::as_const(request.me().inbox)) {
        const Account* sender = request.world.accounts.find(message.senderId);
        // Semicolons part the fields and colons the records, so "Hi: 5; 6" goes out with spaces in
        // their place. The stored subject stays as it is.
        const QString subject = QString(message.subject).replace(':', ' ').replace(';', ' ');
        records
            << fields(message.id, message.type, subject, "", 0, message.senderId, sender ? sender->name : "").join(';');
    }
    request.reply("rML", records.join(':'));
}

void accept(const Request& request) {
    const auto message = take(request);
    const bool buddyRequest = message && message->type == Message::BuddyRequest;
    if (buddyRequest)
        answerBuddyRequest(request.world, request.me(), message->senderId, true);
    // A message that is already gone is reported as "message", just like one that is no buddy
    // request.
    request.reply("rMA", buddyRequest ? "buddy" : "message");
    count(request);
}

void decline(const Request& request) {
    if (const auto message = take(request); message && message->type == Message::BuddyRequest) {
        answerBuddyRequest(request.world, request.me(), message->senderId, false);
        // A missing flag reads as false. The check for an existing entry matters because
        // unblocking removes a single entry, and a duplicate would keep the player blocked.
        if (request.params["blocked"].toBool() && !request.me().blocked.contains(message->senderId)) {
            request.me().blocked << message->senderId;
            sendBlocked(request);
        }
    }
    request.reply("rMD");
    count(request);
}

void deleteAll(const Request& request) {
    const QStringList types = request.text("type").split(':');
    // The types come as one text: "1:3" deletes messages of types 1 and 3. Buddy requests deleted
    // this way get no answer, and their senders are not told.
    request.me().inbox.removeIf([&](const Message& message) { return types.contains(QString::number(message.type)); });
    request.reply("rMDA");
    count(request);
}

} // namespace

void sendMessageCount(const World& world, const Account& account) {
    if (const User* user = world.userOf(account.id))
        user->send("rMC", fields(account.inbox.size()));
}

Commands inboxCommands() {
    return {{"gMCM", count}, {"gMLM", list}, {"sMA", accept}, {"sMD", decline}, {"sMDA", deleteAll}};
}

} // namespace sandbox::zone
