#pragma once

#include "services/purchase/PurchaseManager.h"

/// Billing on Android. Every accepted zone login settles what the store holds paid but never credited: the purchases
/// that it reported, at start or later, and otherwise whatever it lists as unfinished.
class AndroidPurchaseManager : public PurchaseManager {
public:
    explicit AndroidPurchaseManager(StoreBilling& iap) : PurchaseManager(iap, "play") {}
    void init(const QString& googlePlayKey, bool debug) override;

protected:
    [[nodiscard]] QList<ProductPriceData> parsePriceList(const QJsonObject& answer) const override;
    [[nodiscard]] std::optional<QJsonObject> toRestore(const QString& report, bool ours) const override;
    [[nodiscard]] QString receiptToFinish(const QJsonValue& kept) const override;
    void doRestorePurchases() override;

private:
    void settle();
};
