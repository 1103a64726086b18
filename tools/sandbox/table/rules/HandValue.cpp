/*
 * Values, compares and names poker hands. bestHand tries every five-card choice and lets valueOf
 * turn it into a category and ranks, ordered so that comparing member by member finds the better
 * hand. name words the result, and kickerAgainst finds what separates two hands that sound alike.
 */
#include "sandbox/table/rules/HandValue.h"

#include <algorithm>
#include <bit>

namespace sandbox::poker {
namespace {

constexpr int handSize = 5;

constexpr const char* rankNames[] = {"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                                     "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};

/// How a category is put into words.
struct Wording {
    const char* pattern;
    int namedRanks;
    bool plural;
};

// In the order of Category, since name uses the category as index.
constexpr Wording wordings[] = {
    {"High Card %1", 1, false},
    {"a Pair of %1", 1, true},
    {"Two Pair, %1 and %2", 2, true},
    {"Three of a Kind, %1", 1, true},
    {"a Straight, %1 high", 1, false},
    {"a Flush, %1 high", 1, false},
    {"a Full House, %1 full of %2", 2, true},
    {"Four of a Kind, %1", 1, true},
    {"a Straight Flush, %1 high", 1, false},
    {"a Royal Flush", 0, false},
};

QString rankName(int rank, bool plural = false) {
    const QString name = rankNames[rank - Two];
    return plural ? name + (name.endsWith('x') ? "es" : "s") : name;
}

HandValue valueOf(const std::array<Card, handSize>& cards) {
    std::array<int, Ace + 1> counts{};
    for (const Card& card : cards)
        ++counts[card.rank];

    // Larger groups come first, then higher ranks: K K 7 7 A becomes King, Seven, Ace, 0, 0.
    std::array<int, handSize> ranks{};
    int distinct = 0;
    for (int count = 4; count > 0; --count)
        for (int rank = Ace; rank >= Two; --rank)
            if (counts[rank] == count)
                ranks[distinct++] = rank;

    const int largestGroup = counts[ranks[0]];
    if (distinct == 2)
        return {largestGroup == 4 ? Category::FourOfAKind : Category::FullHouse, ranks};
    if (distinct == 3)
        return {largestGroup == 3 ? Category::ThreeOfAKind : Category::TwoPair, ranks};
    if (distinct == 4)
        return {Category::OnePair, ranks};

    const bool flush = std::ranges::all_of(cards, [&](const Card& card) { return card.suit == cards[0].suit; });
    // No rank repeats from here on, so an ace followed by a five can only be A 5 4 3 2, whose ace
    // counts low.
    const bool aceIsLow = ranks[0] == Ace && ranks[1] == Five;
    if (!aceIsLow && ranks.front() - ranks.back() != handSize - 1)
        return {flush ? Category::Flush : Category::HighCard, ranks};

    // Only the top card is kept, Five for A 5 4 3 2, so the ace cannot lift that straight above a
    // higher one.
    const int top = aceIsLow ? Five : ranks[0];
    if (!flush)
        return {Category::Straight, {top}};
    return {top == Ace ? Category::RoyalFlush : Category::StraightFlush, {top}};
}

} // namespace

QString HandValue::name() const {
    const Wording& wording = wordings[int(category) - int(Category::HighCard)];
    QString text = wording.pattern;
    for (int i = 0; i < wording.namedRanks; ++i)
        text = text.arg(rankName(ranks[i], wording.plural));
    return text;
}

QString HandValue::kickerAgainst(const HandValue& beaten) const {
    if (*this <= beaten || name() != beaten.name())
        return {};
    // The categories are equal here and this hand is greater, so some rank differs: a pair of
    // kings with an ace beats one with a queen by "Ace".
    return rankName(*std::ranges::mismatch(ranks, beaten.ranks).in1);
}

BestHand bestHand(std::span<const Card> cards) {
    BestHand best;
    // Each bit of choice stands for one card. Seven cards give 128 masks, 21 of them with five
    // bits.
    for (unsigned choice = 0; choice < 1U << cards.size(); ++choice) {
        if (std::popcount(choice) != handSize)
            continue;
        std::array<Card, handSize> five;
        std::array<int, handSize> indexes{};
        for (int index = 0, taken = 0; taken < handSize; ++index) {
            if (choice & 1U << index) {
                five[taken] = cards[index];
                indexes[taken++] = index;
            }
        }
        if (const HandValue value = valueOf(five); value > best.value)
            best = {value, indexes};
    }
    return best;
}

} // namespace sandbox::poker
