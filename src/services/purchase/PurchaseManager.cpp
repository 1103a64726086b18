/*
 * Queues price queries, purchases and restores, and works on one at a time, its state held in
 * `_currentRequest`. `processQueue` starts the step for the request's kind, and `endRequest`
 * reports the outcome and moves the queue on. Purchases and restores share the path from
 * `validateReceipt` to `onValidated`, where a restore loops back for its next transaction. Each
 * path has to reach `endRequest`, or `_busy` stays set and later requests wait for good.
 */
#include "services/purchase/PurchaseManager.h"

#include "core/Convert.h"
#include "core/Log.h"
#include "platform/StoreBilling.h"
#include "services/Kernel.h"
#include "services/purchase/AndroidPurchaseManager.h"
#include "services/purchase/IOSPurchaseManager.h"
#include "services/session/SessionManager.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Counts the tries after the first one, so a request is sent at most four times.
constexpr int RETRIES = 3;

// A transaction that the server holds already has been paid out, so it may be finished too.
bool accepts(const QJsonObject& reply) {
    return Convert::jsonNumber(reply["success"]) == 1 || reply["message"] == "Transaction already exists";
}

} // namespace

std::unique_ptr<PurchaseManager> PurchaseManager::forDevice(const QString& manufacturer, StoreBilling* iap) {
    if (iap && manufacturer.contains("android", Qt::CaseInsensitive))
        return std::make_unique<AndroidPurchaseManager>(*iap);
    if (iap && manufacturer.contains("ios", Qt::CaseInsensitive))
        return std::make_unique<IOSPurchaseManager>(*iap);
    return nullptr;
}

bool PurchaseManager::isSupported() {
    return exists() && Instance()._iap.isSupported();
}

PurchaseManager::PurchaseManager(StoreBilling& iap, QString platformWord)
    : Singleton("This class should not be instantiated. Use the Instance property"), _iap(iap),
      _platformWord(std::move(platformWord)) {}

// Slots run in the order they were connected: this one, connected before any purchase listens for its answer, still
// sees `_paying` when the store answers a purchase of ours.
void PurchaseManager::init(const QString& googlePlayKey, bool debug) {
    connect(&_iap, &StoreBilling::purchaseSucceeded, this, &PurchaseManager::onReported);
    _iap.init(googlePlayKey, debug);
}

void PurchaseManager::onReported(const QString& report) {
    // The two managers use `_paying` differently: Android drops the report of a purchase running
    // here, iOS keeps it as well.
    if (const auto transaction = toRestore(report, _paying))
        _restoredTransactions << *transaction;
}

void PurchaseManager::getPrices(const QStringList& productIds, PricesCallback callback) {
    enqueue({productIds, std::move(callback)});
}

void PurchaseManager::purchase(const QString& id, PurchaseCallback callback) {
    enqueue({{id}, std::move(callback)});
}

void PurchaseManager::restorePurchases(RestoreCallback callback) {
    // The ids start empty; `processNextRestore` fills in one product id per transaction, which the
    // validation then reads with `first()`.
    enqueue({{}, std::move(callback)});
}

void PurchaseManager::enqueue(PurchaseRequest request) {
    _requestQueue.enqueue(std::move(request));
    processQueue();
}

void PurchaseManager::processQueue() {
    if (_busy || _requestQueue.isEmpty())
        return;
    _busy = true;
    _currentRequest = _requestQueue.dequeue();
    doCurrentRequest();
}

void PurchaseManager::doCurrentRequest() {
    if (std::holds_alternative<PricesCallback>(_currentRequest.callback))
        doGetPrices(RETRIES);
    else if (std::holds_alternative<PurchaseCallback>(_currentRequest.callback))
        doPurchase();
    else
        doRestorePurchases();
}

// `Kind` must be the callback type that the current request holds, as `std::get` throws on any
// other.
template <class Kind, class Outcome>
void PurchaseManager::endRequest(const Outcome& outcome) {
    _busy = false;
    call(std::get<Kind>(_currentRequest.callback), outcome);
    processQueue();
}

void PurchaseManager::doGetPrices(int retriesLeft) {
    const auto answered = [this](const QString& json) { endRequest<PricesCallback>(parsePriceList(objectIn(json))); };
    const auto failed = [this, retriesLeft] {
        // `await` has dropped both listeners by now, so the new try connects its own pair. With 3,
        // 2, 1 and 0 retries left, the fourth failure reports nothing.
        retriesLeft > 0 ? doGetPrices(retriesLeft - 1) : endRequest<PricesCallback>(std::nullopt);
    };
    await(&StoreBilling::productInfoReceived, answered, &StoreBilling::productInfoFailed, failed);
    _iap.getProductInfo(_currentRequest.ids);
}

void PurchaseManager::doPurchase() {
    const auto paid = [this](const QString& receipt) {
        _paying = false;
        validateReceipt(receipt);
    };
    const auto refused = [this](const QString& error) {
        _paying = false;
        endRequest<PurchaseCallback>(QJsonObject{{"data", error}});
    };
    await(&StoreBilling::purchaseSucceeded, paid, &StoreBilling::purchaseFailed, refused);
    // Set before the store is asked, as `onReported` reads it when the answer comes. `paid` clears
    // it only after that slot has run; otherwise Android would keep this purchase for a restore
    // too.
    _paying = true;
    _iap.purchase(_currentRequest.ids.first());
}

void PurchaseManager::processNextRestore() {
    if (!pendingTransactions())
        return endRestore(true);
    // The record leaves the list before its receipt is checked, so a refused one cannot hold up
    // the loop. For the same reason the final `true` means that transactions were found, not that
    // any was accepted.
    const QJsonObject transaction = _restoredTransactions.takeFirst();
    _currentRequest.ids = {Convert::jsonText(transaction["productId"])};
    validateReceipt(stringify(transaction));
}

void PurchaseManager::endRestore(bool foundAny) {
    endRequest<RestoreCallback>(foundAny);
}

void PurchaseManager::validateReceipt(const QString& receipt) {
    const QString& secret = Config::get().CLIENT_LOGIN_HASH;
    // The user id is read now and not when the request was queued, so a restored receipt is sent
    // for the player known at this moment.
    const QString user = SessionManager::Instance().userId();
    const QString item = _currentRequest.ids.first();
    const QString digest = Convert::md5(Convert::md5(_platformWord + receipt + user + item + secret) + secret);
    postReceipt({{"user", user}, {"platform", _platformWord}, {"item", item}, {"receipt", receipt}, {"hash", digest}},
                RETRIES);
}

void PurchaseManager::postReceipt(const Form& request, int retriesLeft) {
    const auto replied = [this, request, retriesLeft](const HttpReply& reply) {
        // Only a failed transfer is repeated; a refusal that arrives properly is final. If the
        // server took the receipt but its reply was lost, the repeat may hear "Transaction already
        // exists", which `accepts` counts as success.
        if (!reply.ok && retriesLeft > 0)
            postReceipt(request, retriesLeft - 1);
        else
            onValidated(reply.json());
    };
    Kernel::http().post(this, Config::url("mobile/validate_receipt.php"), request, replied);
}

void PurchaseManager::onValidated(Result reply) {
    if (reply && accepts(*reply)) {
        _iap.finish(_currentRequest.ids.first(), receiptToFinish(reply->value("receipt")));
    } else {
        debugLog("PurchaseManager::the receipt was not accepted");
        // A purchase callback then gets nothing instead of the server's refusal. The transaction
        // stays unfinished at the store.
        reply.reset();
    }
    if (std::holds_alternative<RestoreCallback>(_currentRequest.callback))
        processNextRestore();
    else
        endRequest<PurchaseCallback>(reply);
}

QJsonObject PurchaseManager::objectIn(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Qt writes only lists and objects, so the value goes into a list whose brackets are cut off again.
QString PurchaseManager::stringify(const QJsonValue& value) {
    // {"a":1} is written as [{"a":1}] and cut back to {"a":1}; a plain string keeps its quotation
    // marks.
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
}
