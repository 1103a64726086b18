/*
 * Signs players in and lets them change name or avatar. startSession checks the digest and the
 * form, then hands over to one of three sign-ins: new guest, returning guest or social player.
 * Wrong credentials get a refusal as JSON, while a malformed request throws a Violation. A
 * successful sign-in ends in session, which builds the reply from the account.
 */
#include "sandbox/web/Endpoints.h"
#include "sandbox/world/Catalogue.h"

#include <QRegularExpression>

namespace sandbox::web {
namespace {

bool matches(const QString& text, const QString& pattern) {
    // Anchoring makes the pattern cover the whole text, so callers can leave out the anchors.
    return text.contains(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
}

QString checkedName(const QString& name) {
    if (!matches(name, R"(\w{1,12})"))
        throw Violation{"the name is not 1 to 12 letters, digits or underscores"};
    return name;
}

int checkedAvatar(const Call& call, const QString& normal, const QString& large) {
    const int avatar = avatarAt(call.field(normal));
    // Both addresses come down to one number, whatever their size; two social pictures both give 0
    // and so agree.
    if (avatar != avatarAt(call.field(large)))
        throw Violation{"the two sizes show different avatars"};
    return avatar;
}

void checkPlatform(const Call& call) {
    if (call.form.contains("platform") && !matches(call.field("platform"), "android|iOS"))
        throw Violation{"unknown platform"};
}

Reply refusal(const char* code, const char* message) {
    return Reply::json({{"success", false}, {"code", code}, {"message", message}});
}

Reply session(const Account& player, bool first) {
    // An account counts as social once it has a social id. Only then is its password sent back as
    // the token.
    const bool social = !player.socialId.isEmpty();
    return Reply::json({{"success", true},
                        {"id", player.id},
                        {"facebook_id", player.socialId},
                        {"ulid", World::newToken()},
                        {"token", social ? player.password : ""},
                        {"first", first},
                        {"zone_exclusions", ""},
                        {"table_exclusions", ""},
                        {"fb_email", social ? QString("player%1@example.com").arg(player.socialId) : ""}});
}

Reply newGuest(const Call& call) {
    if (call.field("id") != "0" || !matches(call.field("token"), R"(\d{7,9})"))
        throw Violation{"a new guest needs the id 0 and a token of 7 to 9 digits"};
    // The checks, the name's included, run before addPlayer is entered, so a refused request
    // leaves no account behind.
    const int avatar = checkedAvatar(call, "guestAvatar", "guestAvatarLarge");
    Account& guest = call.world.accounts.addPlayer(checkedName(call.field("firstname")), call.field("token"));
    guest.avatar = avatar;
    return session(guest, true);
}

Reply returningGuest(const Call& call) {
    const Account* guest = call.world.accounts.find(call.field("id"));
    if (!guest || guest->bot || guest->password != call.field("token"))
        return refusal("LOGIN_FAILED", "Unknown guest or wrong password");
    return session(*guest, false);
}

Reply socialPlayer(const Call& call) {
    const QString socialId = call.field("id");
    if (!matches(socialId, R"(\d+)") || call.field("token") != "social-token-" + socialId)
        return refusal("SESSION_ERROR_INVALID_LOGIN", "The social network does not know this token");

    Accounts& accounts = call.world.accounts;
    const auto known = std::ranges::find(accounts.players(), socialId, &Account::socialId);
    if (known != accounts.players().end())
        return session(**known, false);

    // A guest who comes to the social network for the first time brings the account along.
    Account* player = accounts.find(call.form.value("guestId"));
    // An unknown id, a bot or an account already tied to a social id cannot be brought along, so a
    // new account is made.
    if (!player || player->bot || !player->socialId.isEmpty()) {
        player = &accounts.addPlayer("Robin", {});
        // Zero is what avatarAt gives for the picture at the social network.
        player->avatar = 0;
    }
    player->socialId = socialId;
    // The guest's old token stops working in returningGuest, which compares with this password.
    player->password = World::newToken();
    return session(*player, true);
}

Reply startSession(const Call& call) {
    // Field order matters, as the digest covers the joined text. A missing id, token or rtime
    // already ends the request here.
    call.checkDigest(fields(call.field("id"), call.field("token"), call.field("rtime"), "").join('&'));
    checkPlatform(call);
    if (!matches(call.field("isfb"), "0|1") || !matches(call.field("rtime"), R"(\d+)"))
        throw Violation{"isfb or rtime is malformed"};
    if (call.field("isfb") == "1")
        return socialPlayer(call);
    // A missing isnew counts as a returning guest, since value does not throw as field does.
    return call.form.value("isnew") == "1" ? newGuest(call) : returningGuest(call);
}

Reply loginGate(const Call& call) {
    checkPlatform(call);
    return Reply::json({{"success", true}});
}

Reply avatarCount(const Call&) {
    return {QByteArray::number(catalogue::avatarCount)};
}

Reply changeGuestDetails(const Call& call) {
    Account& player = call.player("userid");
    // One request changes either the name or the avatar; when a name is present, the picture
    // fields are not read.
    if (call.form.contains("first_name")) {
        player.name = checkedName(call.field("first_name"));
        if (User* user = call.world.userOf(player.id))
            user->setVariables({{"realName", player.name}});
    } else {
        player.avatar = checkedAvatar(call, "picture_url", "picture_url_large");
    }
    return {"1"};
}

} // namespace

Endpoints sessionEndpoints() {
    return {{"mobile/check_logins.php", {Endpoint::Post, loginGate}},
            {"mobile/start_session.php", {Endpoint::Post, startSession}},
            {"mobile/get_guest_avatars.php", {Endpoint::Post, avatarCount}},
            {"mobile/set_guest_details.php", {Endpoint::Post, changeGuestDetails}}};
}

} // namespace sandbox::web
