/*
 * Fills the store's list in steps, each started by the answer to the one before: the web server's
 * packages, the store's prices for them, then the paired deals. Only fillList() ends the loading
 * state and tells the view. Without a store, build() stops after the bank text.
 */
#include "store/chips/BuyChipsScreen.h"

#include "core/Money.h"
#include "platform/Device.h"
#include "services/Kernel.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"

bool BuyChipsScreen::hasStore() {
    return Kernel::device().isMobile() && PurchaseManager::exists();
}

void BuyChipsScreen::build() {
    _bank = u'$' + Money::getShortenedCashString(Convert::orZero(UsersData::Instance().chipCount()));
    if (!hasStore())
        return;
    post("payments_package-list-new.php",
         {{"user_id", ServerTidewire::Instance().getMyUserName()}, {"type", "0"}, {"types", "0|6"}},
         [this](const HttpReply& reply) { onPackages(reply); });
}

void BuyChipsScreen::onPackages(const HttpReply& reply) {
    // A reply without JSON counts as an empty object, which yields no packages.
    _packages = ChipDeals::readPackages(reply.json().value_or(QJsonObject()));
    const QStringList ids = ChipDeals::productsToPrice(_packages, Kernel::device().isAndroid());
    const std::function priced = [this](const PurchaseManager::Prices& prices) { getPricesCallback(prices); };
    if (!ids.isEmpty())
        PurchaseManager::Instance().getPrices(ids, whileAlive(scope(), priced));
}

void BuyChipsScreen::getPricesCallback(const PurchaseManager::Prices& prices) {
    if (!prices)
        return;
    PurchaseManager& store = PurchaseManager::Instance();
    // On iOS, pending transactions are restored before the list appears, and it is filled whether
    // or not that succeeds. The prices are captured by value because they are needed after this
    // call has returned.
    const std::function restored = [this, prices](bool) { fillList(*prices); };
    if (Kernel::device().isIOS() && store.pendingTransactions())
        store.restorePurchases(whileAlive(scope(), restored));
    else
        fillList(*prices);
}

void BuyChipsScreen::fillList(const QList<ProductPriceData>& prices) {
    QList<ChipDeal> deals = ChipDeals::pair(_packages, prices, UsersData::Instance().getEliteStatus());
    // The special offer is taken out of the list so that it is not shown twice. This must happen
    // before the deals are moved into the model. One search is enough, as pair() lists a product
    // once.
    const auto offer = std::ranges::find(deals, ChipDeals::SPECIAL_OFFER, &ChipDeal::productId);
    if (offer != deals.end())
        _offer = deals.takeAt(offer - deals.begin());
    _deals.reset(std::move(deals));
    _loading = false;
    emit filled();
}
