#pragma once

#include <QRandomGenerator>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace sandbox::poker {

using Chips = qint64;

enum Rank { Two = 2, Five = 5, Ten = 10, Jack, Queen, King, Ace };

/// One of the 52 cards.
struct Card {
    int rank = Two;
    int suit = 0;

    /// Rank then suit: "Ah", "Td", "2c".
    [[nodiscard]] QString code() const;
    bool operator==(const Card&) const = default;
};

using Cards = std::vector<Card>;

/// Reads codes separated by blanks; nothing if one of them is not a card.
[[nodiscard]] std::optional<Cards> parseCards(const QString& codes);
[[nodiscard]] QStringList codesOf(std::span<const Card> cards);
[[nodiscard]] Cards shuffledDeck(QRandomGenerator& random);

} // namespace sandbox::poker
