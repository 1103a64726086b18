/*
 * Waits a moment, makes one purchase, and after a further pause reports whether it was paid.
 * Control runs from start() by timer to purchase(), then to the static settle(), which judges the
 * reply and refreshes the account. The answer returns through the screen's outcome callback, which
 * is called only while the screen lives.
 */
#include "store/chips/PaymentProcessingScreen.h"

#include "platform/StoreBilling.h"
#include "services/UsersData.h"
#include "services/purchase/PurchaseItem.h"

namespace {
constexpr double SECONDS_BEFORE_PURCHASE = 1;
constexpr double SECONDS_BEFORE_SUCCESS = 3;
constexpr double SECONDS_BEFORE_FAILURE = 1;
} // namespace

void PaymentProcessingScreen::refreshAccount() {
    UsersData::Instance().refreshCash();
    UsersData::Instance().refreshEliteExpire();
}

void PaymentProcessingScreen::start() {
    after(SECONDS_BEFORE_PURCHASE, [this] { purchase(); });
}

void PaymentProcessingScreen::purchase() {
    const Outcome showSoon = [this](bool paid) {
        after(paid ? SECONDS_BEFORE_SUCCESS : SECONDS_BEFORE_FAILURE, [this, paid] { call(_showOutcome, paid); });
    };
    // Only `done` is bound to the screen's life. settle() runs either way, so a payment booked
    // after the store was closed still refreshes the account.
    const auto ended = [done = whileAlive(scope(), showSoon)](const PurchaseItem&, const auto& result) {
        settle(result, done);
    };
    PurchaseItem(_item_id, ended).purchase();
}

void PaymentProcessingScreen::settle(const PurchaseManager::Result& result, const Outcome& done) {
    const QJsonObject reply = result.value_or(QJsonObject());
    if (Convert::jsonText(reply["data"]).contains(StoreBilling::ALREADY_OWNED))
        return PurchaseManager::Instance().restorePurchases([done](bool) { done(false); });

    const QJsonValue paymentId = reply["payment_id"];
    // A failed result became an empty object above, so it has no payment id and is not booked. A
    // booked payment whose status is not "completed" refreshes the account but still reports
    // false.
    const bool booked = !reply.contains("data") && Convert::isTruthy(paymentId) && paymentId != "0";
    if (booked)
        refreshAccount();
    done(booked && reply["status"] == "completed");
}
