/*
 * Presents the deals as a list model, with the special offer held apart from it. The screen does
 * not buy anything itself: a tap passes a product id to the function given at construction.
 */
#pragma once

#include "store/chips/ChipDeals.h"
#include "ui/View.h"
#include "ui/lists/RecordModel.h"

/// The store's first screen: the player's bank, the special offer and the list of packages.
class BuyChipsScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString bank MEMBER _bank CONSTANT)
    Q_PROPERTY(bool hasStore READ hasStore CONSTANT)
    Q_PROPERTY(bool loading MEMBER _loading NOTIFY filled)
    Q_PROPERTY(QAbstractItemModel* deals READ deals CONSTANT)
    /// All three are empty without a special offer.
    Q_PROPERTY(QString offerTag READ offerTag NOTIFY filled)
    Q_PROPERTY(QString offerAmount READ offerAmount NOTIFY filled)
    Q_PROPERTY(QString offerPrice READ offerPrice NOTIFY filled)

public:
    explicit BuyChipsScreen(std::function<void(const QString& productId)> buy) : _buy(std::move(buy)) {}

    [[nodiscard]] static bool hasStore();
    [[nodiscard]] QAbstractItemModel* deals() { return &_deals; }
    [[nodiscard]] QString offerTag() const { return _offer.tag; }
    [[nodiscard]] QString offerAmount() const { return _offer.amount; }
    [[nodiscard]] QString offerPrice() const { return _offer.price; }

public slots:
    void onClickBuyItem(const QString& productId) { call(_buy, productId); }
    // Uses the same fixed id by which fillList() finds the offer, so _offer itself is not read.
    void onClickBuyOffer() { onClickBuyItem(ChipDeals::SPECIAL_OFFER); }

signals:
    // One signal covers the loading state and the three offer texts, so it is emitted after all of
    // them are set. The rows of the list announce themselves through the model.
    void filled();

protected:
    void build() override;

private:
    void onPackages(const HttpReply& reply);
    void getPricesCallback(const PurchaseManager::Prices& prices);
    void fillList(const QList<ProductPriceData>& prices);

    std::function<void(const QString&)> _buy;
    QString _bank;
    // Cleared by fillList() alone, so it stays true where hasStore() is false.
    bool _loading = true;
    // Kept between the two answers, because the prices arrive later and are paired with these
    // packages.
    QList<ChipPackage> _packages;
    RecordModel<ChipDeal> _deals;
    // Its texts are empty by default, which is how the view sees that there is no offer.
    ChipDeal _offer;
};
