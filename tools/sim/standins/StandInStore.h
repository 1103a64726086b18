#pragma once

#include "platform/FileStore.h"
#include "platform/StoreBilling.h"

#include <QJsonArray>

namespace sim {

/// The app store, in its Android or its iOS form. Nobody pays. Unfinished transactions last across restarts.
class StandInStore : public StoreBilling {
public:
    enum class Purchase { Paid, Cancelled, Refused };

    StandInStore(bool android, const QString& directory);

    [[nodiscard]] bool isSupported() const override { return true; }
    void init(const QString& publicKey, bool debug) override;
    void getProductInfo(const QStringList& productIds) override;
    void purchase(const QString& productId) override;
    void finish(const QString& productId, const QString& receipt) override;
    void restore() override;

    /// The transaction records that have been paid and not finished.
    [[nodiscard]] QJsonArray unfinished() const;

    /// The price text of each product that the store knows: at first, everything that the sandbox sells.
    QMap<QString, QString> prices;
    /// How the next purchases end, in order; after those they are paid.
    QList<Purchase> nextPurchases;
    /// So many of the next price queries fail.
    int priceFailures = 0;
    bool restoreFails = false;

private:
    template <class... Params, class... Args>
    void answer(void (StoreBilling::*signal)(Params...), Args... arguments) {
        QMetaObject::invokeMethod(this, std::bind_front(signal, this, arguments...), Qt::QueuedConnection);
    }
    /// Whether the store holds exactly these now; when not, it holds what it held before.
    bool keep(const QJsonArray& transactions);
    [[nodiscard]] QString purchaseText(const QJsonObject& transaction) const;

    const bool _android;
    FileStore _files;
};

} // namespace sim
