#pragma once

#include "ui/popups/Popup.h"

/// What the cashier and the sit-and-go's buy-in share: the request for the seat, and the way out without one.
class State_BuyInBase : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit State_BuyInBase(Callback onBuyInFail) : _onBuyInFail(std::move(onBuyInFail)) {}

public slots:
    void closePopupTriggered() {
        call(_onBuyInFail);
        close();
    }

protected:
    void buyIn(const QVariantMap& params) {
        sendToRoom("sBI", params);
        close();
    }

private:
    const Callback _onBuyInFail;
};
