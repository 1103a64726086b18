/*
 * Turns the server's flags for a lucky code into a heading and a sentence, then shows both in a
 * popup. Refusals are tested first, so the text about the bonus is built only for a code that
 * exists, is unused and is active.
 */
#include "rewards/lucky/LuckyCodeUtil.h"

#include "core/Money.h"
#include "rewards/lucky/Popup_LuckyCode.h"
#include "ui/popups/PopupManager.h"

namespace {

QString congratulations(const QJsonObject& response) {
    const auto grants = [&](const char* key) { return Convert::toInt(Convert::jsonNumber(response[key])) == 1; };
    QString gains;
    // The joint is written only when a gain is already there: chips and a day pass are linked by "
    // and ", while a pass alone starts the list without it.
    const auto append = [&gains](const QString& joint, const QString& gain) {
        gains += gains.isEmpty() ? gain : joint + gain;
    };
    if (const double chips = Convert::jsonNumber(response["boost_chips"]); chips > 0)
        gains = u'$' + Money::getLongCashString(chips);
    if (grants("boost_elite_day"))
        append(" and ", "a VIP day pass");
    if (grants("boost_elite_month"))
        append(" \nand ", "a month's VIP access");
    return "Congratulations, you just received a bonus of " + gains + (gains.isEmpty() ? "" : "!");
}

} // namespace

LuckyCodeUtil::Verdict LuckyCodeUtil::describe(const QJsonObject& luckycode_response) {
    const auto is = [&](const char* key) { return Convert::jsonNumber(luckycode_response[key]) == 1; };
    const QString invalid = "Invalid Promo Code";
    if (!is("exists"))
        return {invalid, "Sorry, that Promo Code seems to be invalid"};
    // Comes before the test for "active", so a code that is both used and expired is reported as
    // used.
    if (is("already_used"))
        return {invalid, "Sorry, you have already used that Promo Code"};
    if (!is("active"))
        return {invalid, "Sorry, that Promo Code has expired"};
    return {"Promo Code Accepted", congratulations(luckycode_response)};
}

Popup_LuckyCode* LuckyCodeUtil::handleLuckyCode(const QJsonValue& luckycode_response) {
    if (!luckycode_response.isObject())
        return nullptr;
    const auto [heading, message] = describe(luckycode_response.toObject());
    return PopupManager::open<Popup_LuckyCode>(heading, message);
}
