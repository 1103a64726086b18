#pragma once

#include "core/Singleton.h"
#include "platform/HttpClient.h"

#include <QJsonObject>
#include <QQueue>

#include <variant>

class StoreBilling;

struct ProductPriceData {
    QString id;
    QString price; ///< as the store writes it, with its currency sign
};

/// Prices, purchases and restores, one at a time. A transaction is finished at the store only after the web server
/// has accepted its receipt, so a purchase that is cut off stays with the store until a restore finds it. The paid
/// purchases that the store reports by itself, at start or later, are kept for the next restore all the run long.
class PurchaseManager : public QObject, public Singleton<PurchaseManager> {
public:
    /// Nothing when the store would not answer.
    using Prices = std::optional<QList<ProductPriceData>>;
    /// The web server's reply, or the store's refusal with its text in "data", or nothing for a receipt not accepted.
    using Result = std::optional<QJsonObject>;
    using PricesCallback = std::function<void(const Prices&)>;
    using PurchaseCallback = std::function<void(const Result&)>;
    using RestoreCallback = std::function<void(bool foundAny)>;

    /// The manager for this device; null where there is no app store.
    [[nodiscard]] static std::unique_ptr<PurchaseManager> forDevice(const QString& manufacturer, StoreBilling* iap);
    [[nodiscard]] static bool isSupported();

    virtual void init(const QString& googlePlayKey, bool debug = false);
    void getPrices(const QStringList& productIds, PricesCallback callback);
    void purchase(const QString& id, PurchaseCallback callback);
    void restorePurchases(RestoreCallback callback);
    [[nodiscard]] bool pendingTransactions() const { return !_restoredTransactions.isEmpty(); }

protected:
    PurchaseManager(StoreBilling& iap, QString platformWord);

    [[nodiscard]] virtual QList<ProductPriceData> parsePriceList(const QJsonObject& answer) const = 0;
    /// The transaction record to keep for the next restore out of a paid purchase that the store reported, if any.
    /// `ours` tells that it answers the purchase running here, whose receipt is being checked already.
    [[nodiscard]] virtual std::optional<QJsonObject> toRestore(const QString& report, bool ours) const = 0;
    /// What the store wants to finish a transaction, given the "receipt" of the web server's reply.
    [[nodiscard]] virtual QString receiptToFinish(const QJsonValue& kept) const = 0;
    /// Fills the pending list, then goes on with `processNextRestore` or `endRestore`.
    virtual void doRestorePurchases() = 0;

    void processNextRestore();
    void endRestore(bool foundAny);
    /// Listens for the store's two possible answers. The first to come ends both listeners.
    template <class Succeeded, class Failed, class OnSuccess, class OnFailure>
    void await(Succeeded succeeded, OnSuccess onSuccess, Failed failed, OnFailure onFailure) {
        const auto once = [this](auto handler) {
            return [this, handler](const auto&... arguments) {
                disconnect(_awaited.first);
                disconnect(_awaited.second);
                handler(arguments...);
            };
        };
        _awaited = {connect(&_iap, succeeded, this, once(onSuccess)), connect(&_iap, failed, this, once(onFailure))};
    }

    /// Empty for a text that is no JSON object.
    [[nodiscard]] static QJsonObject objectIn(const QString& json);
    [[nodiscard]] static QString stringify(const QJsonValue& value);

    StoreBilling& _iap;
    /// The transaction records that a restore has yet to validate.
    QList<QJsonObject> _restoredTransactions;

private:
    /// The kind of its callback is the kind of the request.
    struct PurchaseRequest {
        QStringList ids;
        std::variant<PricesCallback, PurchaseCallback, RestoreCallback> callback;
    };

    void enqueue(PurchaseRequest request);
    void processQueue();
    void doCurrentRequest();
    template <class Kind, class Outcome>
    void endRequest(const Outcome& outcome);

    void doGetPrices(int retriesLeft);
    void doPurchase();
    void onReported(const QString& report);
    void validateReceipt(const QString& receipt);
    void postReceipt(const Form& request, int retriesLeft);
    void onValidated(Result reply);

    const QString _platformWord;
    QQueue<PurchaseRequest> _requestQueue;
    PurchaseRequest _currentRequest;
    bool _busy = false;
    /// From asking the store to take a payment until it answers.
    bool _paying = false;
    std::pair<QMetaObject::Connection, QMetaObject::Connection> _awaited;
};
