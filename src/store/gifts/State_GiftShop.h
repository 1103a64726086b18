#pragma once

#include "ui/lists/RecordModel.h"
#include "ui/popups/Popup.h"

/// One tile of the gift shop.
struct GiftOffer {
    Q_GADGET
    Q_PROPERTY(int giftId MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString priceText READ priceText CONSTANT)

public:
    [[nodiscard]] QString priceText() const;

    int id = -1;
    QString name;
    double price = 0;
};

/// Sells a drink or a gift for one player or for the whole table. It takes one order; the table then closes it.
class State_GiftShop : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* gifts READ gifts CONSTANT)
    /// The price of each gift of the grid, for the look to fit one layout to them all.
    Q_PROPERTY(QStringList prices READ prices NOTIFY catalogueChanged)
    Q_PROPERTY(int tab MEMBER _tab NOTIFY selectionChanged)
    /// -1 while nothing is selected.
    Q_PROPERTY(int selectedId MEMBER _selected_id NOTIFY selectionChanged)
    Q_PROPERTY(QString targetCaption MEMBER _targetCaption NOTIFY selectionChanged)
    Q_PROPERTY(QString targetAmount MEMBER _targetAmount NOTIFY selectionChanged)
    Q_PROPERTY(QString tableAmount MEMBER _tableAmount NOTIFY selectionChanged)

public:
    /// The target's database id, and its game-server user id as text.
    State_GiftShop(const QString& uid, QString name);

    [[nodiscard]] QString uid() const { return _uid; }
    [[nodiscard]] QAbstractItemModel* gifts() { return &_gifts; }
    [[nodiscard]] QStringList prices() const;

public slots:
    void showTab(int index);
    /// An id that is not on offer, such as -1, clears the selection.
    void onClickGift(int id);
    void onClickBuyOne();
    void onClickBuyTable();
    /// Closes the shop at once.
    void onCross();

signals:
    void selectionChanged();
    void catalogueChanged();

protected:
    void build() override;

private:
    void askForCatalogue(const QString& id) const;
    void onCatalogue(const Fields& message);

    QString _uid;
    const QString _playerName;
    QString _targetName;
    bool _atTable = false;
    bool _sentGiftMessage = false;
    int _tab = 0;
    RecordModel<GiftOffer> _gifts;
    int _selected_id = -1;
    QString _targetCaption;
    QString _targetAmount;
    QString _tableAmount;
};
