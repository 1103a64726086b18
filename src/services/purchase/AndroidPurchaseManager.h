#pragma once

#include "services/purchase/PurchaseManager.h"

/// Billing on Android, where a restore asks the store for the unfinished transactions.
class AndroidPurchaseManager : public PurchaseManager {
public:
    explicit AndroidPurchaseManager(StoreBilling& iap) : PurchaseManager(iap, "play") {}

protected:
    [[nodiscard]] QList<ProductPriceData> parsePriceList(const QJsonObject& answer) const override;
    [[nodiscard]] QString receiptToFinish(const QJsonValue& kept) const override;
    void doRestorePurchases() override;
};
