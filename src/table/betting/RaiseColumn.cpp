/*
 * Keeps the raise amount and the column height together. A drag or a step normally ends in
 * takeAmountAt, which turns the height into whole steps and ignores a result outside the limits.
 * goAllIn sets amount and height directly instead.
 */
#include "table/betting/RaiseColumn.h"

#include <algorithm>
#include <cmath>

namespace {
/// The part of a step that is put down to rounding errors, which must never cost the player another blind.
constexpr double NOISE = 1e-6;
} // namespace

RaiseColumn::RaiseColumn(double minAmount, double maxAmount, double smallBlindAmount)
    : _min(minAmount), _max(maxAmount), _step(smallBlindAmount > 0 ? smallBlindAmount : 1), _amount(minAmount),
      _height(heightOf(minAmount)) {}

void RaiseColumn::dragTo(double height) {
    if (height >= 1)
        return goAllIn();
    if (height < heightOf(_min) / 2)
        return;
    takeAmountAt(height);
    _allIn = false;
}

void RaiseColumn::stepUp() {
    if (_amount <= _max - _step)
        step(_step);
    else
        goAllIn();
}

void RaiseColumn::stepDown() {
    if (_amount >= _min + _step)
        step(-_step);
    else
        _amount = _min;
    // Only where minimum and maximum are equal does a step down stay all in, as there is no
    // smaller amount.
    _allIn = _allIn && _min == _max;
}

void RaiseColumn::step(double amount) {
    _amount += amount;
    _height = std::clamp(_height + heightOf(amount), 0.0, 1.0);
    takeAmountAt(_height);
}

void RaiseColumn::takeAmountAt(double height) {
    // With a maximum of 100 and a step of 2, height 0.305 gives 15.25 steps, rounded up to 16, so
    // 32.
    const double amount = std::ceil(_max * height / _step - NOISE) * _step;
    if (amount >= _min && amount <= _max) {
        _amount = amount;
        _height = height;
    }
}

void RaiseColumn::goAllIn() {
    _amount = _max;
    _height = 1;
    _allIn = true;
}
