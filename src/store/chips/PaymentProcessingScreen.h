#pragma once

#include "services/purchase/PurchaseManager.h"
#include "ui/View.h"

/// Starts a purchase and waits for its outcome. Closing the store does not stop a purchase that has started.
class PaymentProcessingScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Outcome = std::function<void(bool paid)>;

    PaymentProcessingScreen(QString item_id, Outcome showOutcome)
        : _item_id(std::move(item_id)), _showOutcome(std::move(showOutcome)) {}

    /// Asks the game server for what a purchase changes: the chips and the VIP expiry.
    static void refreshAccount();

protected:
    void start() override;

private:
    void purchase();
    /// Needs no screen, since the store may have been closed by now.
    static void settle(const PurchaseManager::Result& result, const Outcome& done);

    const QString _item_id;
    const Outcome _showOutcome;
};
