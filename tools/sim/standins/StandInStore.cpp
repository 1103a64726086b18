#include "sim/standins/StandInStore.h"

#include "sandbox/world/Packages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace sim {
namespace {

const QString UNFINISHED_FILE = "unfinished.json";
// Like a real one it is Base64, with the three characters that a careless form encoding spoils.
const QString SIGNATURE = "c3RhbmQ+aW4/c2lnbg==";
// The store's answer for a fault on its side.
const QString FAILED = "6:Error";

QString textOf(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

StandInStore::StandInStore(bool android, const QString& directory) : _android(android), _files(directory) {
    for (const sandbox::Package& package : sandbox::packages)
        prices.insert(package.productId(), u'$' + QString::number(package.price, 'f', 2));
}

QJsonArray StandInStore::unfinished() const {
    return QJsonDocument::fromJson(_files.read(UNFINISHED_FILE).value_or(QByteArray())).array();
}

bool StandInStore::keep(const QJsonArray& transactions) {
    return _files.write(UNFINISHED_FILE, QJsonDocument(transactions).toJson()) == WriteResult::Written;
}

void StandInStore::init(const QString&, bool) {
    for (const QJsonValue transaction : unfinished())
        answer(&StoreBilling::purchaseSucceeded, purchaseText(transaction.toObject()));
}

// Android's store wraps the transaction record of a purchase.
QString StandInStore::purchaseText(const QJsonObject& transaction) const {
    return textOf(_android ? QJsonObject{{"receipt", transaction}} : transaction);
}

void StandInStore::getProductInfo(const QStringList& productIds) {
    if (priceFailures > 0) {
        --priceFailures;
        return answer(&StoreBilling::productInfoFailed);
    }
    QJsonObject products;
    for (const QString& id : productIds) {
        if (const QJsonObject product{{"price", prices.value(id)}}; prices.contains(id))
            products[id] = _android ? QJsonValue(textOf(product)) : product;
    }
    answer(&StoreBilling::productInfoReceived, textOf(_android ? QJsonObject{{"details", products}} : products));
}

void StandInStore::purchase(const QString& productId) {
    const Purchase outcome = nextPurchases.isEmpty() ? Purchase::Paid : nextPurchases.takeFirst();
    if (outcome == Purchase::Cancelled)
        return answer(&StoreBilling::purchaseFailed, QString("1:User Cancelled"));
    if (outcome == Purchase::Refused || !prices.contains(productId))
        return answer(&StoreBilling::purchaseFailed, QString("4:Item Unavailable"));

    QJsonArray transactions = unfinished();
    for (const QJsonValue held : std::as_const(transactions)) {
        if (held["productId"] == productId)
            return answer(&StoreBilling::purchaseFailed, "Unable to buy item (response: " + ALREADY_OWNED + ")");
    }
    const QJsonObject transaction{{"productId", productId},
                                  {"transactionId", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                  {"signature", SIGNATURE}};
    // A sale that the store cannot keep a record of could be neither finished nor restored, so it is not made.
    if (!keep(transactions << transaction))
        return answer(&StoreBilling::purchaseFailed, "Unable to buy item (response: " + FAILED + ")");
    answer(&StoreBilling::purchaseSucceeded, purchaseText(transaction));
}

// Only the very record that was handed out finishes a transaction. One that cannot be crossed off stays unfinished,
// and comes again as the store's always do.
void StandInStore::finish(const QString& productId, const QString& receipt) {
    const QJsonObject finished = QJsonDocument::fromJson(receipt.toUtf8()).object();
    QJsonArray left;
    for (const QJsonValue held : unfinished()) {
        if (held != finished || held["productId"] != productId)
            left << held;
    }
    keep(left);
}

void StandInStore::restore() {
    if (restoreFails)
        answer(&StoreBilling::restoreFailed);
    else
        answer(&StoreBilling::restoreSucceeded, textOf({{"purchases", unfinished()}}));
}

} // namespace sim
