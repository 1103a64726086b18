#pragma once

#include "services/purchase/PurchaseManager.h"

/// A package as the web server lists it.
struct ChipPackage {
    QString productId;
    double listPrice = 0;
    double quantity = 0;
    int vipMonths = 0;
    int vipDays = 0;
    QString tag;
};

/// A package with the store's price, in the words of its row.
struct ChipDeal {
    Q_GADGET
    Q_PROPERTY(QString productId MEMBER productId CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(QString vip MEMBER vip CONSTANT)
    Q_PROPERTY(QString tag MEMBER tag CONSTANT)

public:
    QString productId;
    QString amount;
    QString price;
    QString vip;
    QString tag;
};

/// From the web server's packages and the store's prices to what the player is offered.
namespace ChipDeals {

inline const QString SPECIAL_OFFER = QStringLiteral("com.tornvale.velmarpoker.thedondeal");

/// The packages on sale, cheapest first and the special offers last.
[[nodiscard]] QList<ChipPackage> readPackages(const QJsonObject& reply);
[[nodiscard]] QStringList productsToPrice(const QList<ChipPackage>& packages, bool onAndroid);
/// Cheapest first. Each product is shown with the package that names it, and not at all without one.
[[nodiscard]] QList<ChipDeal> pair(const QList<ChipPackage>& packages, const QList<ProductPriceData>& prices,
                                   bool elite);
/// "+ 2 DAYS VIP AND 1 MONTH VIP"
[[nodiscard]] QString vipText(int days, int months);

} // namespace ChipDeals
