/*
 * Answers two POST requests, one that checks a problem report and one that fetches a single inbox
 * message. Each handler throws Violation for a request it rejects and otherwise returns a form
 * with a success field; supportEndpoints maps them to their paths.
 */
#include "sandbox/web/Endpoints.h"

namespace sandbox::web {
namespace {

// The report itself is kept with the server's list of requests.
Reply reportProblem(const Call& call) {
    for (const char* name : {"game_id", "user_dbid", "user_email", "description", "offendingID"})
        std::ignore = call.field(name);
    // The topic is compared as text, because fields() turns the numbers into strings: "-2" and "6"
    // pass, "-1" and "7" do not.
    if (!fields(-2, 0, 1, 2, 3, 4, 5, 6).contains(call.field("type")))
        throw Violation{"unknown topic"};
    return Reply::form({{"success", "1"}});
}

Reply messageText(const Call& call) {
    const Account& player = call.player("id");
    if (call.field("access_token") != player.password)
        throw Violation{"the token is wrong"};
    // An id with no message is an ordinary outcome and gives success 0, unlike a wrong token.
    const auto message = std::ranges::find(player.inbox, call.field("msg_id").toInt(), &Message::id);
    if (message == player.inbox.end())
        return Reply::form({{"success", "0"}});
    return Reply::form({{"success", "1"}, {"message", message->text}});
}

} // namespace

Endpoints supportEndpoints() {
    return {{"report-problem.php", {Endpoint::Post, reportProblem}},
            {"message-detail.php", {Endpoint::Post, messageText}}};
}

} // namespace sandbox::web
