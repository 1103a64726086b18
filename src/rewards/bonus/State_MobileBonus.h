#pragma once

#include "core/Money.h"
#include "ui/popups/Popup.h"

/// Announces the bonus for installing the application. The server has paid it already.
class State_MobileBonus : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString amount MEMBER _amount CONSTANT)

public:
    explicit State_MobileBonus(double value) : _amount(Money::getShortenedCashString(Convert::orZero(value))) {}

private:
    QString _amount;
};
