#pragma once

#include "sandbox/table/rules/Card.h"

namespace sandbox::poker {

constexpr size_t holeSize = 2;
constexpr size_t flopSize = 3;
constexpr size_t boardSize = 5;

/// Every card of one hand, settled before the first bet.
struct Deal {
    std::vector<Cards> holes; ///< By seat.
    Cards board;

    /// Whether the cards could come from one deck and fit their places.
    [[nodiscard]] bool isPossible() const;
    /// Fills whatever is still missing from a shuffled deck.
    void complete(int seats, QRandomGenerator& random);
};

} // namespace sandbox::poker
