#pragma once

#include "services/purchase/PurchaseManager.h"

/// Billing on iOS, where the store reports unfinished transactions by itself and they wait here for a restore.
class IOSPurchaseManager : public PurchaseManager {
public:
    explicit IOSPurchaseManager(StoreBilling& iap) : PurchaseManager(iap, "ios") {}

protected:
    [[nodiscard]] QList<ProductPriceData> parsePriceList(const QJsonObject& answer) const override;
    [[nodiscard]] std::optional<QJsonObject> toRestore(const QString& report, bool ours) const override;
    [[nodiscard]] QString receiptToFinish(const QJsonValue& kept) const override;
    void doRestorePurchases() override;
};
