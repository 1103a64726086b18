#include "services/purchase/AndroidPurchaseManager.h"

#include "core/Convert.h"
#include "platform/StoreBilling.h"

#include <QJsonArray>

// {"details": {"<product id>": "{\"price\": \"$0.99\"}"}}
QList<ProductPriceData> AndroidPurchaseManager::parsePriceList(const QJsonObject& answer) const {
    QList<ProductPriceData> prices;
    const QJsonObject details = answer["details"].toObject();
    for (const QString& id : details.keys())
        prices.append({id, Convert::jsonText(objectIn(details[id].toString()).value("price"))});
    return prices;
}

QString AndroidPurchaseManager::receiptToFinish(const QJsonValue& kept) const {
    return stringify(objectIn(kept.toString()).value("receipt"));
}

void AndroidPurchaseManager::doRestorePurchases() {
    const auto answered = [this](const QString& json) {
        const QJsonArray purchases = objectIn(json).value("purchases").toArray();
        for (const auto& transaction : purchases)
            _restoredTransactions << transaction.toObject();
        pendingTransactions() ? processNextRestore() : endRestore(false);
    };
    await(&StoreBilling::restoreSucceeded, answered, &StoreBilling::restoreFailed, [this] { endRestore(false); });
    _iap.restore();
}
