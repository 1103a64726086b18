/*
 * Checks the two ends of a lucky code: finding codes in a launch link, and turning the server's
 * reply into the message for the player.
 */
#include "core/Money.h"
#include "rewards/lucky/InvokeHandler.h"
#include "rewards/lucky/LuckyCodeUtil.h"
#include "support/Warnings.h"

TEST(LuckyCode, OnlyAQueryRightAfterTheSchemeCarriesCodes) {
    // Codes stay percent-encoded, and the name must match in case. In the second link A=B ends at
    // the second equals sign, giving A, and the second :// cuts off the rest, so C is found and D
    // is not.
    const std::pair<const char*, QStringList> cases[] = {
        {"any://?luckycode=A%20b", {"A%20b"}},
        {"any://?x=1&luckycode=A=B&luckycode=C://&luckycode=D", {"A", "C"}},
        {"any://?LuckyCode=A", {}},
        {"any://host?luckycode=A", {}},
        {"?luckycode=A", {}},
        {"any://", {}},
    };
    for (const auto& [link, codes] : cases)
        EXPECT_EQ(InvokeHandler::codesIn(link), codes) << link;
}

TEST(LuckyCode, Verdicts) {
    const Money money;
    const QString bonus = "Congratulations, you just received a bonus of ";
    // Flags may come as numbers or as text. An amount that is no number, such as "lots", adds
    // nothing to the sentence.
    const std::pair<QJsonObject, QString> cases[] = {
        {{{"exists", 0}}, "Sorry, that Promo Code seems to be invalid"},
        {{{"already_used", "1"}}, "Sorry, you have already used that Promo Code"},
        {{{"active", 0}}, "Sorry, that Promo Code has expired"},
        {{{"boost_chips", "lots"}}, bonus},
        {{{"boost_chips", "25000"}, {"boost_elite_day", 1}}, bonus + "$25,000 and a VIP day pass!"},
        {{{"boost_elite_day", "1"}, {"boost_elite_month", 1}}, bonus + "a VIP day pass \nand a month's VIP access!"},
    };
    for (const auto& [differences, message] : cases) {
        QVariantMap response{{"exists", "1"}, {"active", 1}};
        // Replaces fields of a reply that would otherwise be valid, so each row states just what
        // differs.
        response.insert(differences.toVariantMap());
        EXPECT_EQ(LuckyCodeUtil::describe(QJsonObject::fromVariantMap(response)).message, message);
    }
}
