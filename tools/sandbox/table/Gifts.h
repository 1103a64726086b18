#pragma once

#include "sandbox/table/TableState.h"

namespace sandbox::table {

/// Drinks and gifts that one seated player buys for another, or for all.
class Gifts {
public:
    explicit Gifts(const TableState& state) : _state(state) {}

    void onBuyForPlayer(int buyer, const QJsonObject& params);
    void onBuyForTable(int buyer, const QJsonObject& params) { buy(buyer, params, _state.takenSeats()); }

private:
    void buy(int buyer, const QJsonObject& params, const std::vector<int>& seats);

    const TableState& _state;
    int _serial = 0;
};

} // namespace sandbox::table
