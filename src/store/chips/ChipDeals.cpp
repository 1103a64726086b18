/*
 * Matches the web server's packages with the store's prices. readPackages() filters and orders the
 * packages, productsToPrice() picks the ids to ask the store about, and pair() joins the returned
 * prices to the packages. The functions keep no state between calls, so the caller must hand the
 * same packages to the last two.
 */
#include "store/chips/ChipDeals.h"

#include "core/Convert.h"
#include "core/Money.h"

#include <QJsonArray>

namespace {

constexpr double DEAREST_ON_ANDROID = 200;

// Members see products with "vip" or "don" in the id; others see those without "vip", which
// includes "don". Comparing with > 0 means that a match at the very start of the id does not
// count.
bool isOfferedTo(const QString& productId, bool elite) {
    const bool forMembers = productId.indexOf("vip") > 0;
    return elite ? forMembers || productId.indexOf("don") > 0 : !forMembers;
}

/// The number in a price like "$4.99". Any other way to write a price gives NaN, and is not ours to rewrite.
double plainPrice(const QString& text) {
    // Exactly one sign may precede the digits: "$4.99" gives 4.99, while "US$4.99" and "$1,299.00"
    // do not match.
    static const QRegularExpression signAndNumber(R"(\A[^0-9.][0-9.]+\z)");
    return signAndNumber.match(text).hasMatch() ? Convert::toNumber(text.sliced(1)) : Convert::NaN;
}

QString priceLabel(const QString& text) {
    const double number = plainPrice(text);
    return std::isnan(number) ? text : text.front() + Convert::toText(number);
}

} // namespace

QList<ChipPackage> ChipDeals::readPackages(const QJsonObject& reply) {
    QList<ChipPackage> packages;
    for (const QJsonValue entry : reply["packages"].toArray()) {
        const auto number = [&entry](const char* key) { return Convert::orZero(Convert::jsonNumber(entry[key])); };
        // This tests the package's own "id". isOfferedTo() looks at the product id, so a members'
        // product can still pass here.
        if (Convert::jsonText(entry["id"]).contains("vip"))
            continue;
        packages.append({.productId = Convert::jsonText(entry["mobile_chip_id"]),
                         .listPrice = number("price_display"),
                         .quantity = number("quantity"),
                         .vipMonths = Convert::toInt(number("include_elite")),
                         .vipDays = Convert::toInt(number("include_day_pass")),
                         .tag = Convert::jsonText(entry["tag"])});
    }
    // False sorts before true, so a "don" package at 1.99 still comes after another at 9.99. Equal
    // prices keep the server's order.
    std::ranges::stable_sort(packages, {}, [](const ChipPackage& package) {
        return std::pair(package.productId.contains("don"), package.listPrice);
    });
    return packages;
}

QStringList ChipDeals::productsToPrice(const QList<ChipPackage>& packages, bool onAndroid) {
    QStringList ids;
    for (const ChipPackage& package : packages) {
        // The limit applies to the web server's list price, and a package at exactly 200 is still
        // included.
        if (!package.productId.isEmpty() && (!onAndroid || package.listPrice <= DEAREST_ON_ANDROID))
            ids << package.productId;
    }
    return ids;
}

QList<ChipDeal> ChipDeals::pair(const QList<ChipPackage>& packages, const QList<ProductPriceData>& prices, bool elite) {
    QList<ChipDeal> deals;
    for (const ChipPackage& package : packages) {
        const auto product = std::ranges::find(prices, package.productId, &ProductPriceData::id);
        // When several packages name one product, the first wins, which after readPackages() is
        // the one with the lowest list price.
        if (product == prices.end() || !isOfferedTo(product->id, elite) ||
            std::ranges::count(deals, product->id, &ChipDeal::productId) > 0)
            continue;
        deals.append({.productId = product->id,
                      .amount = Money::getShortenedCashStringLongExt(package.quantity),
                      .price = priceLabel(product->price),
                      .vip = vipText(package.vipDays, package.vipMonths),
                      .tag = package.tag});
    }
    // Prices that we cannot read ("1.299,00 €") stay in the order of the web server's own.
    const auto number = [](const ChipDeal& deal) { return plainPrice(deal.price); };
    // A single unreadable price leaves the whole list unsorted, because NaN compares false with
    // everything and would break the ordering that a sort requires.
    if (std::ranges::none_of(deals, [&](const ChipDeal& deal) { return std::isnan(number(deal)); }))
        std::ranges::stable_sort(deals, {}, number);
    return deals;
}

// A count of zero or less is left out: 0 days and 3 months give "+ 3 MONTHS VIP", and with neither
// the text is empty, without the plus.
QString ChipDeals::vipText(int days, int months) {
    QStringList parts;
    for (const auto& [count, unit] : {std::pair(days, "DAY"), std::pair(months, "MONTH")}) {
        if (count > 0)
            parts << QString("%1 %2%3 VIP").arg(count).arg(unit, count > 1 ? "S" : "");
    }
    return parts.isEmpty() ? QString() : "+ " + parts.join(" AND ");
}
