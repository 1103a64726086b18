/*
 * Answers the requests about a player's profile: figures, picture, personal details, awards and
 * flags. Most handlers look up the account named in the request and send its values in a fixed
 * order or as JSON. Changes apply to the sender's own account only. Several numbers on the wire
 * come from positions in a table or an enum, so the order of those tables is part of the protocol.
 */
#include "sandbox/world/Catalogue.h"
#include "sandbox/zone/Commands.h"

namespace sandbox::zone {
namespace {

constexpr int awardIdOffset = 9;     // An achievement's id is the number of its picture plus this.
constexpr int maxDetailLength = 200; // Masking a banned word can make a typed detail longer than its input allows.
// Indexed by the best hand's rank, where 0 means that no hand has been recorded.
constexpr const char* handNames[] = {"None yet",        "High Card",      "One Pair",   "Two Pair",
                                     "Three of a Kind", "Straight",       "Flush",      "Full House",
                                     "Four of a Kind",  "Straight Flush", "Royal Flush"};

void playerData(const Request& request) {
    const Account& player = request.playerOrMe("id");
    const Level level = player.level();
    // The client reads these by position. Progress is sent relative to the level: with 1200
    // experience in a level that starts at 1000, it is 200.
    const QStringList record = fields(player.name, player.chips, 0, player.experience, level.number, "player",
                                      player.experience - level.start, level.span, 0, 0, 0, player.eliteExpiry,
                                      player.dayPassExpiry, player.chatBlocked, player.id, level.start);
    request.reply("rPD", record.join(';'));
}

void chips(const Request& request) {
    request.user.sendChips();
}

void vipExpiry(const Request& request) {
    request.user.sendVipExpiry();
}

void avatar(const Request& request) {
    if (request.text("size") != "small")
        throw Violation{"unknown size"};
    // Looks the id up directly instead of through player(), so an unknown id gets no reply rather
    // than a Violation.
    const Account* player = request.world.accounts.find(request.text("target_dbid"));
    if (!player)
        return;
    // Avatar 0 means the picture from the social network, found by player id. Any other number
    // picks a guest picture, so 7 leads to avatar_7.png.
    const QString path = player->avatar == 0 ? QString("social/%1/picture?type=normal").arg(player->id)
                                             : QString("images/guest_avatars/100/avatar_%1.png").arg(player->avatar);
    request.reply("rUA", player->id, QString(request.world.baseUrl + path));
}

// The two block values differ: user_blocked tells whether the sender blocked this player, while a
// friend_status of Blocked can come from either side. Buddies show as Buddies even if one has
// blocked the other.
void overview(const Request& request) {
    const Account& player = request.player("dbid");
    const Level level = player.level();
    request.reply("rPOD", player.id,
                  jsonText({{"name", player.name},
                            {"flag", player.flag},
                            {"elite_expire", player.eliteExpiry},
                            {"day_pass_expire", player.dayPassExpiry},
                            {"friend_status", static_cast<int>(buddyStatus(request.me(), player))},
                            {"buddy_count", player.buddies.size()},
                            {"cash", player.chips},
                            {"level", level.number},
                            {"current_level_xp", player.experience - level.start},
                            {"level_xp_required", level.span},
                            {"user_blocked", request.me().blocked.contains(player.id) ? 1 : 0}}));
}

void information(const Request& request) {
    const Account& player = request.player("dbid");
    request.reply(
        "rPID", player.id,
        jsonText(
            {{"created_time", player.created},
             {"highest_chip_level", player.highestChips},
             {"xp", player.experience},
             {"hands_played", player.handsPlayed},
             {"best_hand_string", handNames[std::clamp<qsizetype>(player.bestHandRank, 0, std::ssize(handNames) - 1)]},
             {"biggest_pot_win", player.biggestPot},
             {"headsup_wincount", player.headsUpWins},
             {"sitngo_wincount", player.sitAndGoWins},
             {"achievement_string", fields(player.awards.size(), std::size(catalogue::awards)).join('|')},
             {"status", player.status},
             {"age", player.age},
             {"gender", player.gender},
             {"likes", player.likes},
             {"city", player.city}}));
}

void changeDetails(const Request& request) {
    // Longer texts are cut without an error, so 250 characters become the first 200.
    const auto detail = [&](const char* key) { return request.text(key).left(maxDetailLength); };
    // Works on a copy and stores it at the end. A missing or malformed parameter throws midway,
    // and the account then keeps all its old details instead of a mixture.
    Account changed = request.me();
    changed.age = request.number("AgeValue", INT_MIN, INT_MAX);
    changed.gender = detail("GenderValue");
    changed.status = detail("StatusValue");
    changed.city = detail("CityValue");
    changed.likes = detail("LikesValue");
    request.me() = changed;
}

void experience(const Request& request) {
    using enum WinKind;
    QStringList wins;
    // Sent in the order in which the account stores them.
    for (const int count : std::as_const(request.player("id").wins))
        wins << QString::number(count);
    QStringList worth;
    // The values carry no names on the wire, so the client can tell them apart only by this order.
    // It is written out here and does not follow from the enum.
    for (const WinKind kind : {Flush, FourOfAKind, FullHouse, AnyPockets, AceKing, OnePair, RoyalFlush, Straight,
                               StraightFlush, ThreeOfAKind, TwoPair})
        worth << QString::number(experienceFor(kind));
    request.reply("rXPS", wins.join(','), worth.join(','));
}

void achievements(const Request& request) {
    const Account& player = request.player("id");
    QStringList records;
    // Counts from 1 and is cast to Award, so the entries of the catalogue must stand in the order
    // of that enum. The first award goes out with id 10 and picture number 1.
    for (int number = 1; const auto& [name, description] : catalogue::awards) {
        const bool earned = player.awards.contains(static_cast<Award>(number));
        records << fields(number + awardIdOffset, name, description, 0, earned, number).join(';');
        ++number;
    }
    request.reply("rAL", records.join(':'));
}

void listFlags(const Request& request) {
    QStringList ids;
    QStringList names;
    for (const char* name : catalogue::flags) {
        names << name;
        // Taken after the name is added, so the ids start at 1.
        ids << QString::number(names.size());
    }
    request.reply("rFI", ids.join(':'), names.join(':'));
}

void changeFlag(const Request& request) {
    // Uses the numbering of listFlags. Accounts store the number, so inserting a flag in the
    // middle of the catalogue would give players behind it another flag.
    request.me().flag = request.number("flagID", 1, std::size(catalogue::flags));
    request.user.setVariables({{"flag", request.me().flag}});
}

} // namespace

Commands profileCommands() {
    return {{"gPD", playerData},   {"gPC", chips},        {"gPE", vipExpiry},      {"gUA", avatar},
            {"gPOD", overview},    {"gPID", information}, {"sCPD", changeDetails}, {"gXPS", experience},
            {"gAL", achievements}, {"gFI", listFlags},    {"sFI", changeFlag}};
}

} // namespace sandbox::zone
