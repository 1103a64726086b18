#pragma once

#include "ui/View.h"

/// The end of a purchase: a message, and a button that closes the store.
class PaymentResultScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool paid MEMBER _paid CONSTANT)
    Q_PROPERTY(QString message MEMBER _message CONSTANT)

public slots:
    void dismiss();

protected:
    PaymentResultScreen(bool paid, QString message, Callback onComplete = {})
        : _paid(paid), _message(std::move(message)), _onComplete(std::move(onComplete)) {}

private:
    bool _paid;
    QString _message;
    Callback _onComplete;
};

/// Thanks the player. It reports the success as it is shown, and `onComplete` as it is dismissed.
class PaymentSuccessScreen : public PaymentResultScreen {
public:
    PaymentSuccessScreen(Callback onComplete, Callback successCallBack);

protected:
    void start() override { call(_successCallBack); }

private:
    Callback _successCallBack;
};

/// One message for every failure; the store's own words are not shown.
class PaymentFailScreen : public PaymentResultScreen {
public:
    PaymentFailScreen()
        : PaymentResultScreen(false, "AN ERROR OCCURRED WHILST CONTACTING THE STORE. PLEASE TRY AGAIN LATER") {}
};
