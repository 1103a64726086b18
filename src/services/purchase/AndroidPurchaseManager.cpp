#include "services/purchase/AndroidPurchaseManager.h"

#include "core/Convert.h"
#include "platform/StoreBilling.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"

#include <QJsonArray>

void AndroidPurchaseManager::init(const QString& googlePlayKey, bool debug) {
    connect(&ServerTidewire::Instance(), &ServerTidewire::loggedIn, this, [this] { settle(); });
    PurchaseManager::init(googlePlayKey, debug);
}

// A Reconnect or a zone switch is a zone login too. One that finds nothing unfinished sends nothing: what an earlier
// settling had accepted is finished by then, as the requests run one after the other.
// The receipts need the player's id, and the chips they bring are asked for as after a purchase.
void AndroidPurchaseManager::settle() {
    restorePurchases([](bool handled) {
        if (!handled)
            return;
        UsersData::Instance().refreshCash();
        UsersData::Instance().refreshEliteExpire();
    });
}

// {"details": {"<product id>": "{\"price\": \"$0.99\"}"}}
QList<ProductPriceData> AndroidPurchaseManager::parsePriceList(const QJsonObject& answer) const {
    QList<ProductPriceData> prices;
    const QJsonObject details = answer["details"].toObject();
    for (const QString& id : details.keys())
        prices.append({id, Convert::jsonText(objectIn(details[id].toString()).value("price"))});
    return prices;
}

// A purchase of ours that is cut off before its receipt is accepted stays unfinished, and the store lists it then.
std::optional<QJsonObject> AndroidPurchaseManager::toRestore(const QString& report, bool ours) const {
    if (ours)
        return std::nullopt;
    return objectIn(report).value("receipt").toObject();
}

QString AndroidPurchaseManager::receiptToFinish(const QJsonValue& kept) const {
    return stringify(objectIn(kept.toString()).value("receipt"));
}

// Those that the store reported are validated as they came; otherwise the store is asked.
void AndroidPurchaseManager::doRestorePurchases() {
    if (pendingTransactions())
        return processNextRestore();
    const auto answered = [this](const QString& json) {
        const QJsonArray purchases = objectIn(json).value("purchases").toArray();
        for (const auto& transaction : purchases)
            _restoredTransactions << transaction.toObject();
        pendingTransactions() ? processNextRestore() : endRestore(false);
    };
    await(&StoreBilling::restoreSucceeded, answered, &StoreBilling::restoreFailed, [this] { endRestore(false); });
    _iap.restore();
}
