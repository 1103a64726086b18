#include "services/purchase/IOSPurchaseManager.h"

#include "core/Convert.h"
#include "platform/StoreBilling.h"

// {"<product id>": {"price": "$0.99"}}
QList<ProductPriceData> IOSPurchaseManager::parsePriceList(const QJsonObject& answer) const {
    QList<ProductPriceData> prices;
    for (const QString& id : answer.keys())
        prices.append({id, Convert::jsonText(answer[id]["price"])});
    return prices;
}

// This run's own purchases are kept too, so that one cut off is settled by the next restore. Validating an accepted
// one again is harmless: the server pays each out once.
std::optional<QJsonObject> IOSPurchaseManager::toRestore(const QString& report, bool) const {
    return objectIn(report);
}

QString IOSPurchaseManager::receiptToFinish(const QJsonValue& kept) const {
    return kept.isString() ? kept.toString() : stringify(kept);
}

void IOSPurchaseManager::doRestorePurchases() {
    pendingTransactions() ? processNextRestore() : endRestore(false);
}
