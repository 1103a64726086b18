#pragma once

#include "services/purchase/PurchaseManager.h"

/// Billing on Android. The purchases that the store reports at start were paid but never credited: they are
/// validated once the player has signed in. Later, a restore asks the store for the unfinished transactions.
class AndroidPurchaseManager : public PurchaseManager {
public:
    explicit AndroidPurchaseManager(StoreBilling& iap) : PurchaseManager(iap, "play") {}
    void init(const QString& googlePlayKey, bool debug) override;

protected:
    [[nodiscard]] QList<ProductPriceData> parsePriceList(const QJsonObject& answer) const override;
    [[nodiscard]] QString receiptToFinish(const QJsonValue& kept) const override;
    void doRestorePurchases() override;

private:
    void restoreAtSignIn();

    QMetaObject::Connection _collecting;
    QMetaObject::Connection _signingIn;
};
