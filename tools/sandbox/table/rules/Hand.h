#pragma once

#include "sandbox/table/rules/Action.h"
#include "sandbox/table/rules/Deal.h"
#include "sandbox/table/rules/HandValue.h"
#include "sandbox/table/rules/Pots.h"

namespace sandbox::poker {

struct Blinds {
    Chips small = 0;
    Chips big = 0;
};

/// One seat's part in a hand.
struct Player {
    bool live = false; ///< Dealt in and not folded.
    Chips stack = 0;
    Chips bet = 0;                ///< In this round.
    Chips paid = 0;               ///< In the rounds before.
    std::optional<Chips> actedAt; ///< The bet to match as their last action of this round left it.

    [[nodiscard]] bool canBet() const { return live && stack > 0; }
};

/// One winner's part of one pot.
struct Share {
    int seat = 0;
    Chips amount = 0;
    std::optional<BestHand> shown; ///< None when everybody else folded.
    QString kicker;
};

/// One hand of no-limit Hold'em, from the blinds to the last pot. It knows nothing of time or messages.
class Hand {
public:
    /// Deals in every seat that has a stack (at least two, the button among them) and posts the blinds.
    Hand(const std::vector<Chips>& stacks, int button, Blinds blinds, Deal deal);

    [[nodiscard]] const Player& player(int seat) const { return _players[seat]; }
    [[nodiscard]] const Cards& hole(int seat) const { return _deal.holes[seat]; }
    [[nodiscard]] std::span<const Card> board() const { return std::span(_deal.board).first(_boardShown); }
    /// The hole cards followed by the board so far.
    [[nodiscard]] Cards cardsOf(int seat) const;
    [[nodiscard]] int smallBlindSeat() const { return _smallBlindSeat; }
    [[nodiscard]] int bigBlindSeat() const { return _bigBlindSeat; }
    [[nodiscard]] bool isContested() const;
    /// No more betting can happen: what is left is to show the cards and pay.
    [[nodiscard]] bool isDecided() const;
    /// The pots not yet paid, without the bets of the round under way.
    [[nodiscard]] std::vector<Pot> pots() const;

    /// The seat whose turn it is; none when the round is over.
    [[nodiscard]] std::optional<int> toAct() const;
    [[nodiscard]] Limits limits(int seat) const;
    /// Plays an action that the limits allow for the seat to act, and returns the chips it took.
    Chips act(const Action& action);
    /// Folds a seat whether or not it is its turn. Only before the hand is decided.
    void forfeit(int seat) { _players[seat].live = false; }

    void returnUncalledBet();
    /// Ends the round and returns what went into the pots.
    Chips collectBets();
    void dealStreet();

    /// Who wins the last of the unpaid pots. An odd chip goes to the first winner after the button.
    [[nodiscard]] std::vector<Share> sharesOfLastPot() const;
    void payLastPot();
    /// What the seat will hold once this decided hand has been paid.
    [[nodiscard]] Chips finalStack(int seat) const;

private:
    [[nodiscard]] int seatCount() const { return int(_players.size()); }
    [[nodiscard]] int liveSeatAfter(int seat) const;
    [[nodiscard]] bool hasOpponentWithChips(int seat) const;
    Chips putIn(int seat, Chips amount);

    std::vector<Player> _players;
    Deal _deal;
    int _button;
    Chips _bigBlind;
    int _smallBlindSeat = 0;
    int _bigBlindSeat = 0;
    int _lastToAct = 0;
    Chips _betToMatch;
    Chips _minRaise;
    size_t _boardShown = 0;
    size_t _potsPaid = 0;
};

} // namespace sandbox::poker
