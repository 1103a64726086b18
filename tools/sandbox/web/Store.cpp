/*
 * Sells chip and VIP packages and redeems codes. packageList offers the packages, validateReceipt
 * credits one against a store's transaction record, and redeemCode credits a code from a fixed
 * table. What has been used is remembered in the accounts: transaction ids are checked across all
 * players, codes per player.
 */
#include "sandbox/web/Endpoints.h"
#include "sandbox/world/Packages.h"

#include <QJsonDocument>

namespace sandbox::web {
namespace {

struct LuckyCode {
    const char* code;
    bool active;
    qint64 chips;
    int vipDays;
    int vipMonths;
};

constexpr LuckyCode luckyCodes[] = {
    {"WELCOME", true, 5000, 0, 0},
    {"VIPDAY", true, 1000, 1, 0},
    {"VIPMONTH", true, 0, 0, 1},
    {"EXPIRED", false, 5000, 0, 0},
};

Reply packageList(const Call& call) {
    // Called for its check alone: an id that names no player throws here.
    std::ignore = call.player("user_id");
    if (call.field("type") != "0" || call.field("types") != "0|6")
        throw Violation{"unknown package types"};
    QJsonArray list;
    // The ids count from 1 in table order, so moving a package changes its id; validateReceipt
    // goes by product id instead.
    for (const Package& package : packages)
        list.append(QJsonObject{{"id", QString::number(list.size() + 1)},
                                {"price_display", package.price},
                                {"mobile_chip_id", package.productId()},
                                {"quantity", package.chips},
                                {"include_elite", package.vipMonths},
                                {"include_day_pass", package.vipDays},
                                {"tag", package.tag}});
    return Reply::json({{"packages", list}});
}

// Android's store wraps the transaction record of a new purchase, but not that of a restored one.
QJsonObject transactionIn(const QString& receipt) {
    // Text that is not a JSON object gives an empty object, which validateReceipt then refuses for
    // want of a transaction id.
    const QJsonObject outer = QJsonDocument::fromJson(receipt.toUtf8()).object();
    return outer["receipt"].isObject() ? outer["receipt"].toObject() : outer;
}

Reply validateReceipt(const Call& call) {
    const QString platform = call.field("platform");
    const QString receipt = call.field("receipt");
    const QString item = call.field("item");
    // The parts are joined without separators in this order, before the platform or the buyer is
    // checked.
    call.checkDigest(platform + receipt + call.field("user") + item);
    if (platform != "play" && platform != "ios")
        throw Violation{"unknown platform"};
    Account& buyer = call.player("user");

    const QJsonObject transaction = transactionIn(receipt);
    const QString id = transaction["transactionId"].toString();
    const Package* package = std::ranges::find(packages, item, &Package::productId);
    if (package == std::end(packages) || transaction["productId"] != item || id.isEmpty())
        return Reply::json({{"success", 0}, {"message", "Invalid receipt"}, {"data", "Invalid receipt"}});

    // A play record is wrapped again, so new and restored purchases come back in the same shape;
    // an iOS receipt goes back unchanged.
    const QString kept = platform == "ios" ? receipt : jsonText({{"receipt", transaction}});
    const auto holdsIt = [&](const Account* player) { return player->transactions.contains(id); };
    // The search covers all players, so one transaction cannot be credited to a second account.
    if (std::ranges::any_of(call.world.accounts.players(), holdsIt))
        return Reply::json({{"success", 0}, {"message", "Transaction already exists"}, {"receipt", kept}});

    // Recorded before the reply is built, so payment_id is 1 for the buyer's first transaction.
    buyer.transactions << id;
    buyer.addChips(package->chips);
    buyer.addVip(package->vipMonths, package->vipDays, call.world.clock.seconds());
    return Reply::json({{"success", 1},
                        {"message", "Payment accepted"},
                        {"receipt", kept},
                        {"payment_id", buyer.transactions.size()},
                        {"status", "completed"}});
}

Reply redeemCode(const Call& call) {
    Account& player = call.player("user_id");
    const QString text = call.field("luckycode");
    const LuckyCode* code =
        std::ranges::find(luckyCodes, text, [](const LuckyCode& known) { return QString(known.code); });
    // An unknown code still reports success; exists tells the client that nothing was found.
    if (code == std::end(luckyCodes))
        return Reply::json({{"success", 1}, {"luckycode_response", QJsonObject{{"exists", 0}}}});

    // Read before the code is recorded, so a first redemption reports already_used as 0.
    const bool used = player.usedCodes.contains(text);
    // An inactive code is not recorded as used.
    if (code->active && !used) {
        player.usedCodes << text;
        player.addChips(code->chips);
        player.addVip(code->vipMonths, code->vipDays, call.world.clock.seconds());
        // The client asks for neither after a code.
        if (const User* user = call.world.userOf(player.id)) {
            user->sendChips();
            user->sendVipExpiry();
        }
    }
    // The boosts are those of the code, not what was credited: EXPIRED reports 5000 chips with
    // active 0 and adds none.
    const QJsonObject outcome = {{"exists", 1},
                                 {"already_used", used ? 1 : 0},
                                 {"active", code->active ? 1 : 0},
                                 {"boost_chips", code->chips},
                                 {"boost_elite_day", code->vipDays},
                                 {"boost_elite_month", code->vipMonths}};
    return Reply::json({{"success", 1}, {"luckycode_response", outcome}});
}

} // namespace

Endpoints storeEndpoints() {
    return {{"payments_package-list-new.php", {Endpoint::Post, packageList}},
            {"mobile/validate_receipt.php", {Endpoint::Post, validateReceipt}},
            {"mobile/luckycode.php", {Endpoint::Post, redeemCode}}};
}

} // namespace sandbox::web
