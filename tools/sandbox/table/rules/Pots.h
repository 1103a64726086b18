#pragma once

#include "sandbox/table/rules/Card.h"

namespace sandbox::poker {

/// What one seat has paid into the middle, and whether it can still win.
struct Stake {
    Chips paid = 0;
    bool live = false;
};

/// The main pot or a side pot.
struct Pot {
    Chips amount = 0;
    std::vector<int> contenders; ///< Seats.

    bool operator==(const Pot&) const = default;
};

/// Cuts the stakes, given by seat, into the main pot and the side pots. Nobody can win more from another player
/// than they paid themselves, except that the last pot takes whatever folded players paid beyond that.
[[nodiscard]] std::vector<Pot> buildPots(const std::vector<Stake>& stakes);

} // namespace sandbox::poker
