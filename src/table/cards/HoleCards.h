#pragma once

#include "table/model/TableMessages.h"
#include "ui/View.h"

class CardSlot;
struct TableFacts;

/// The two cards of every seat: backs while a hand is bet, faces for the player and at the showdown.
class HoleCards : public View {
public:
    explicit HoleCards(TableFacts& table) : _table(table) {}

    /// Gives backs to those in the hand, and takes the cards of the others.
    void refresh();
    /// Shows a seat's faces, one after the other.
    void reveal(int seat, const CardPair& codes);
    /// Puts the own cards back if they are missing.
    void forcePlayerSeatCardsVisible();
    /// Takes a seat's cards away, except at the showdown.
    void cardsToDealer(int seat);
    void clear(int seat);
    void beginHand();
    void endHand();
    /// After the table has turned.
    void place();

    [[nodiscard]] const std::array<CardSlot*, 2>& of(int seat) const { return _seatCards.at(seat).cards; }

protected:
    void build() override;

private:
    struct Hand {
        std::array<CardSlot*, 2> cards;
        Timeline motion;
    };

    void onOwnCards(const Fields& message);
    void cardsToPlayer(int seat);
    void resetCards();
    void setSeatCard(int seat, int idx, const QString& code);
    void turnUp(int seat, int idx, const QString& code);
    void rest(int seat, int idx, bool faceUp);
    [[nodiscard]] QPointF backPoint(int seat, int idx) const;
    [[nodiscard]] QPointF facePoint(int seat, int idx) const;
    /// The furthest right that the middle of the own cards may stand.
    [[nodiscard]] double ownRowLimit() const;

    TableFacts& _table;
    std::vector<Hand> _seatCards;
    std::optional<CardPair> _myCardsData;
    bool _revealingClientCards = false;
};
