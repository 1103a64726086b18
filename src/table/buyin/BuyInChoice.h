#pragma once

#include "table/model/TableMessages.h"

/// The arithmetic of the cashier: the amount that it proposes, and the slider that changes it.
class BuyInChoice {
public:
    explicit BuyInChoice(const CashierTerms& terms);

    /// What the custom button shows: never less than it takes, but 0 at first for a bank below the minimum.
    [[nodiscard]] double currentAmount() const { return _currentAmount; }
    /// The slider's thumb, from 0 to 1.
    [[nodiscard]] double thumb() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

    void slideTo(double thumb) { setValue(_min + thumb * (_max - _min)); }
    void step(int steps) { setValue(_value + steps * _step); }

private:
    [[nodiscard]] double snapped(double value) const;
    void setValue(double value);

    double _min;
    double _max;
    double _step;
    double _value;
    double _currentAmount;
};
