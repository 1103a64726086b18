/*
 * Follows chip packages from JSON to the rows on sale: reading them, choosing the products to ask
 * a price for, and pairing the prices that come back by product id. The tests share one package
 * list and differ in the prices and in the flag for Android.
 */
#include "store/chips/ChipDeals.h"

#include "core/Money.h"
#include "support/Warnings.h"

using testing::ElementsAre;

namespace {

class Deals : public testing::Test {
protected:
    static QStringList rows(const QList<ChipDeal>& deals) {
        QStringList rows;
        for (const ChipDeal& deal : deals)
            rows << deal.productId + u' ' + deal.amount + u' ' + deal.price;
        return rows;
    }

    Money money;
    // The package without a product id, the one with the id vip4 and the null turn up in none of
    // the results below. The number 5 as an id is accepted, and so are strings for its price and
    // quantity.
    const QList<ChipPackage> packages = ChipDeals::readPackages(QJsonDocument::fromJson(R"({"packages": [
        {"id": "1", "price_display": 20, "mobile_chip_id": "p.large", "quantity": 200},
        {"id": "2", "price_display": 3, "mobile_chip_id": "p.don", "quantity": 30},
        {"id": "3", "price_display": 1, "mobile_chip_id": "", "quantity": 10},
        {"id": "vip4", "price_display": 2, "mobile_chip_id": "p.dropped", "quantity": 20},
        {"id": 5, "price_display": "5", "mobile_chip_id": "p.small", "quantity": "50"},
        {"id": "6", "price_display": 250, "mobile_chip_id": "p.huge", "quantity": 999},
        {"id": "7", "price_display": 4, "mobile_chip_id": "p.vip", "quantity": 40},
        null]})")
                                                                    .object());
};

TEST_F(Deals, AndroidPricesNothingAbove200) {
    EXPECT_THAT(ChipDeals::productsToPrice(packages, false),
                ElementsAre("p.vip", "p.small", "p.large", "p.huge", "p.don"));
    // p.huge falls out here because its 250 is above 200.
    EXPECT_THAT(ChipDeals::productsToPrice(packages, true), ElementsAre("p.vip", "p.small", "p.large", "p.don"));
}

TEST_F(Deals, EachPriceGoesWithItsOwnPackageWhateverIsLeftOut) {
    // p.stray has no package and p.huge no price, so neither makes a row. Zeros at the end are
    // cut: $5.00 becomes $5 and $3.90 becomes $3.9.
    const QList<ProductPriceData> prices = {
        {"p.large", "$19.99"}, {"p.stray", "$1.00"}, {"p.small", "$5.00"}, {"p.vip", "$3.90"}, {"p.don", "$0.99"}};
    EXPECT_THAT(rows(ChipDeals::pair(packages, prices, false)),
                ElementsAre("p.don 30 $0.99", "p.small 50 $5", "p.large 200 $19.99"));
    EXPECT_THAT(rows(ChipDeals::pair(packages, prices, true)), ElementsAre("p.don 30 $0.99", "p.vip 40 $3.9"));
}

TEST_F(Deals, ForeignPricesAreNeitherRewrittenNorMisordered) {
    // The expected order is that of the packages' own 5, 20 and 250. Reading 1.299,00 as 1.299
    // would put the dearest first.
    const QList<ProductPriceData> prices = {{"p.huge", "1.299,00 €"}, {"p.large", "R$ 9,90"}, {"p.small", "4,99 €"}};
    EXPECT_THAT(rows(ChipDeals::pair(packages, prices, false)),
                ElementsAre("p.small 50 4,99 €", "p.large 200 R$ 9,90", "p.huge 999 1.299,00 €"));
}

TEST_F(Deals, VipText) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, ""}, {1, -1, "+ 1 DAY VIP"}, {0, 3, "+ 3 MONTHS VIP"}, {2, 1, "+ 2 DAYS VIP AND 1 MONTH VIP"}};
    for (const auto& [days, months, text] : cases)
        EXPECT_EQ(ChipDeals::vipText(days, months), text);
}

} // namespace
