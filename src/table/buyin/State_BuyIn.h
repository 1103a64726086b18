/*
 * Offers the minimum, a custom amount and the maximum, which all go through onClickBuyIn. The
 * terms supply the bank and the limits, while the choice holds the slider and the custom amount.
 * Texts and thumb are read again on changed, so code that alters either object has to emit it.
 */
#pragma once

#include "table/buyin/BuyInChoice.h"
#include "table/buyin/State_BuyInBase.h"

/// The cashier of a cash table: how many chips to bring, and whether to buy in again and top off by itself.
class State_BuyIn : public State_BuyInBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString bankText READ bankText NOTIFY changed)
    Q_PROPERTY(QString minimumText READ minimumText NOTIFY changed)
    Q_PROPERTY(QString customText READ customText NOTIFY changed)
    Q_PROPERTY(QString maximumText READ maximumText NOTIFY changed)
    Q_PROPERTY(double thumb READ thumb NOTIFY changed)
    Q_PROPERTY(bool rebuy MEMBER _rebuy NOTIFY changed)
    Q_PROPERTY(bool topOff MEMBER _topOff NOTIFY changed)

public:
    State_BuyIn(const CashierTerms& terms, Callback onBuyInFail)
        : State_BuyInBase(std::move(onBuyInFail)), _terms(terms), _choice(terms) {}

    [[nodiscard]] QString bankText() const;
    [[nodiscard]] QString minimumText() const;
    [[nodiscard]] QString customText() const { return offerText(_choice.currentAmount()); }
    [[nodiscard]] QString maximumText() const { return offerText(_terms.max); }
    [[nodiscard]] double thumb() const { return _choice.thumb(); }

public slots:
    void slideTo(double thumb);
    void step(int steps);
    void buyMinimum() { onClickBuyIn(_terms.min); }
    void buyCustom() { onClickBuyIn(_choice.currentAmount()); }
    void buyMaximum() { onClickBuyIn(_terms.max); }

signals:
    void changed();

protected:
    void build() override;

private:
    // Gives N/A in place of the amount when the minimum is above the maximum.
    [[nodiscard]] QString offerText(double amount) const;
    void onClickBuyIn(double amount);
    void openChipStore();
    void onPaymentSuccess();

    // Terms and choice belong together: a message that replaces one must replace the other too.
    CashierTerms _terms;
    BuyInChoice _choice;
    bool _rebuy = true;
    bool _topOff = false;
};
