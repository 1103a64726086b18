#pragma once

#include "services/purchase/PurchaseManager.h"

/// Billing on iOS, where the store reports unfinished transactions by itself and they wait here for a restore.
class IOSPurchaseManager : public PurchaseManager {
public:
    explicit IOSPurchaseManager(StoreBilling& iap) : PurchaseManager(iap, "ios") {}
    void init(const QString& googlePlayKey, bool debug) override;

protected:
    [[nodiscard]] QList<ProductPriceData> parsePriceList(const QJsonObject& answer) const override;
    [[nodiscard]] QString receiptToFinish(const QJsonValue& kept) const override;
    void doRestorePurchases() override;

private:
    void startCollecting();

    QMetaObject::Connection _collecting;
};
