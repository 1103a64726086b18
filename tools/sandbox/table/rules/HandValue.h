#pragma once

#include "sandbox/table/rules/Card.h"

#include <array>
#include <compare>

namespace sandbox::poker {

enum class Category {
    HighCard = 1,
    OnePair,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};

/// The worth of five cards; the greater value wins.
struct HandValue {
    Category category = Category::HighCard;
    std::array<int, 5> ranks{}; ///< The distinct ranks in the order in which they break ties, then zeros.

    /// Reads on from "won with": "a Pair of Kings", "a Full House, Twos full of Aces".
    [[nodiscard]] QString name() const;
    /// The rank ("Ace") that beats the other hand when both have the same name; otherwise empty.
    [[nodiscard]] QString kickerAgainst(const HandValue& beaten) const;

    auto operator<=>(const HandValue&) const = default;
};

/// The best five of some cards.
struct BestHand {
    HandValue value;
    std::array<int, 5> indexes{};
};

/// Takes five to seven cards.
[[nodiscard]] BestHand bestHand(std::span<const Card> cards);

} // namespace sandbox::poker
