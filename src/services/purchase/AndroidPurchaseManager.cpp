#include "services/purchase/AndroidPurchaseManager.h"

#include "core/Convert.h"
#include "platform/StoreBilling.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"

#include <QJsonArray>

// Nobody can buy before signing in, so whatever succeeds until then is a report of an unfinished purchase.
void AndroidPurchaseManager::init(const QString& googlePlayKey, bool debug) {
    _collecting = connect(&_iap, &StoreBilling::purchaseSucceeded, this, [this](const QString& receipt) {
        _restoredTransactions << objectIn(receipt).value("receipt").toObject();
    });
    _signingIn = connect(&ServerTidewire::Instance(), &ServerTidewire::loggedIn, this, [this] { restoreAtSignIn(); });
    PurchaseManager::init(googlePlayKey, debug);
}

// The receipts need the player's id, and the chips they bring are asked for as after a purchase.
void AndroidPurchaseManager::restoreAtSignIn() {
    disconnect(_signingIn);
    disconnect(_collecting);
    if (!pendingTransactions())
        return;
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

QString AndroidPurchaseManager::receiptToFinish(const QJsonValue& kept) const {
    return stringify(objectIn(kept.toString()).value("receipt"));
}

// Those reported at start are validated as they came; any other restore asks the store.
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
