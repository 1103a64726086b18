#include "services/purchase/IOSPurchaseManager.h"

#include "core/Convert.h"
#include "platform/StoreBilling.h"

void IOSPurchaseManager::init(const QString& googlePlayKey, bool debug) {
    startCollecting();
    PurchaseManager::init(googlePlayKey, debug);
}

// This run's own purchases are collected too. Validating one again is harmless: the server pays each out once.
void IOSPurchaseManager::startCollecting() {
    _collecting = connect(&_iap, &StoreBilling::purchaseSucceeded, this,
                          [this](const QString& receipt) { _restoredTransactions << objectIn(receipt); });
}

// {"<product id>": {"price": "$0.99"}}
QList<ProductPriceData> IOSPurchaseManager::parsePriceList(const QJsonObject& answer) const {
    QList<ProductPriceData> prices;
    for (const QString& id : answer.keys())
        prices.append({id, Convert::jsonText(answer[id]["price"])});
    return prices;
}

QString IOSPurchaseManager::receiptToFinish(const QJsonValue& kept) const {
    return kept.isString() ? kept.toString() : stringify(kept);
}

void IOSPurchaseManager::doRestorePurchases() {
    disconnect(_collecting);
    if (pendingTransactions())
        return processNextRestore();
    startCollecting();
    endRestore(false);
}
