/*
 * Checks that a partly fixed deal could come from one deck, and fills its gaps from a shuffled
 * deck without the cards already placed, so no card is drawn twice.
 */
#include "sandbox/table/rules/Deal.h"

#include <algorithm>

namespace sandbox::poker {
namespace {

Cards cardsOf(const Deal& deal) {
    Cards cards = deal.board;
    for (const Cards& hole : deal.holes)
        cards.insert(cards.end(), hole.begin(), hole.end());
    return cards;
}

} // namespace

bool Deal::isPossible() const {
    return board.size() <= boardSize &&
           std::ranges::all_of(holes, [](const Cards& hole) { return hole.size() <= holeSize; }) &&
           codesOf(cardsOf(*this)).removeDuplicates() == 0;
}

void Deal::complete(int seats, QRandomGenerator& random) {
    Cards deck = shuffledDeck(random);
    for (const Card& taken : cardsOf(*this))
        std::erase(deck, taken);

    const auto fill = [&deck](Cards& cards, size_t size) {
        for (; cards.size() < size; deck.pop_back())
            cards.push_back(deck.back());
    };
    // Cards of seats beyond the count are dropped here, though they have left the deck already.
    holes.resize(seats);
    for (Cards& hole : holes)
        fill(hole, holeSize);
    fill(board, boardSize);
}

} // namespace sandbox::poker
