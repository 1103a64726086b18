/*
 * Converts cards to and from their two-letter codes and builds shuffled decks. Both directions
 * share the two letter tables, where a letter's position gives the rank or suit.
 */
#include "sandbox/table/rules/Card.h"

namespace sandbox::poker {
namespace {

// In rising order without gaps: T stands at position 8 and so means Two + 8.
constexpr QLatin1StringView rankLetters("23456789TJQKA");
constexpr QLatin1StringView suitLetters("cdhs");

} // namespace

QString Card::code() const {
    return QString(rankLetters[rank - Two]) + suitLetters[suit];
}

std::optional<Cards> parseCards(const QString& codes) {
    Cards cards;
    for (const QString& code : codes.split(' ', Qt::SkipEmptyParts)) {
        // Letter case counts, and one bad code rejects the whole text. Repeated cards pass.
        if (code.size() != 2 || !rankLetters.contains(code[0]) || !suitLetters.contains(code[1]))
            return std::nullopt;
        cards.push_back({Two + int(rankLetters.indexOf(code[0])), int(suitLetters.indexOf(code[1]))});
    }
    return cards;
}

QStringList codesOf(std::span<const Card> cards) {
    QStringList codes;
    for (const Card& card : cards)
        codes << card.code();
    return codes;
}

Cards shuffledDeck(QRandomGenerator& random) {
    Cards deck;
    for (int rank = Two; rank <= Ace; ++rank)
        for (int suit = 0; suit < suitLetters.size(); ++suit)
            deck.push_back({rank, suit});
    // Not std::shuffle, whose result for one seed differs between standard libraries.
    for (int last = int(deck.size()) - 1; last > 0; --last)
        std::swap(deck[last], deck[random.bounded(last + 1)]);
    return deck;
}

} // namespace sandbox::poker
