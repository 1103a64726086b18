#pragma once

#include <QObject>
#include <QStringList>

/// The platform's app store. Every request has exactly one answer, which always comes later, never from inside the
/// call. The JSON texts differ between Android and iOS; the two purchase managers say how.
class StoreBilling : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] virtual bool isSupported() const = 0;
    /// The transactions that are still unfinished follow as `purchaseSucceeded`, each in the form of a new purchase.
    virtual void init(const QString& publicKey, bool debug) = 0;
    virtual void getProductInfo(const QStringList& productIds) = 0;
    virtual void purchase(const QString& productId) = 0;
    /// Consumes or finishes a transaction, after which the store forgets it. It has no answer.
    virtual void finish(const QString& productId, const QString& receipt) = 0;
    /// Android only: asks for the transactions that have not been finished.
    virtual void restore() = 0;

    /// Part of the error text when an unfinished transaction of the product stands in the way.
    static constexpr QLatin1String ALREADY_OWNED{"7:Item Already Owned"};

signals:
    void productInfoReceived(const QString& json);
    void productInfoFailed();
    void purchaseSucceeded(const QString& receipt);
    void purchaseFailed(const QString& error);
    void restoreSucceeded(const QString& json);
    void restoreFailed();
};
