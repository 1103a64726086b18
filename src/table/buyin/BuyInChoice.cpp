/*
 * Derives a proposed amount and a slider value from the cashier's terms. The proposal stands until
 * a slider move changes the snapped value, which then replaces it.
 */
#include "table/buyin/BuyInChoice.h"

#include <cmath>

namespace {

constexpr double EXACT_UP_TO = 1000;

/// The middle of the range, cut to its leading digit.
double proposal(const CashierTerms& terms) {
    if (terms.bank < terms.min)
        return 0;
    double middle = terms.max / 2 + terms.min / 2;
    // Limits of 400 and 8000 have the middle 4200; the unit grows to 1000, which leaves 4000.
    if (middle > EXACT_UP_TO) {
        double unit = 1;
        while (unit * 10 <= middle)
            unit *= 10;
        middle = std::floor(middle / unit) * unit;
    }
    return std::max(middle, terms.min);
}

} // namespace

BuyInChoice::BuyInChoice(const CashierTerms& terms)
    : _min(terms.min > terms.max ? terms.max - 1 : terms.min), _max(terms.max), _step(_min > 0 ? _min : 1),
      _value(snapped(_max / 2)), _currentAmount(proposal(terms)) {}

double BuyInChoice::snapped(double value) const {
    // The maximum need not be a whole number of steps, so it is taken unrounded.
    return value >= _max ? _max : std::clamp(Convert::roundHalfUp(value / _step) * _step, _min, _max);
}

void BuyInChoice::setValue(double value) {
    if (const double now = snapped(value); std::exchange(_value, now) != now)
        _currentAmount = now;
}
