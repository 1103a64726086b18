#pragma once

#include "sandbox/table/rules/Card.h"

#include <algorithm>

namespace sandbox::poker {

/// What a player does on their turn.
struct Action {
    enum Kind { Fold, Check, Call, Raise };

    Kind kind = Fold;
    Chips amount = 0; ///< Of a raise: all that goes in with this action, the call included.
};

/// What the player to act may do. All amounts come on top of what they have already bet in this round.
struct Limits {
    Chips toCall = 0;   ///< May be more than they have.
    Chips minRaise = 0; ///< On top of the call.
    Chips maxBet = 0;   ///< Their stack, or just the call where they may not raise.

    [[nodiscard]] bool mayRaise() const { return maxBet > toCall; }
    [[nodiscard]] Chips smallestRaise() const { return std::min(toCall + minRaise, maxBet); }

    [[nodiscard]] bool allow(const Action& action) const {
        switch (action.kind) {
        case Action::Fold:
            return true;
        case Action::Check:
            return toCall == 0;
        case Action::Call:
            return toCall > 0;
        case Action::Raise:
            return mayRaise() && action.amount >= smallestRaise() && action.amount <= maxBet;
        }
        return false;
    }

    [[nodiscard]] Action checkOrCall() const { return {toCall > 0 ? Action::Call : Action::Check}; }
    [[nodiscard]] Action checkOrFold() const { return {toCall > 0 ? Action::Fold : Action::Check}; }
    [[nodiscard]] Action allIn() const { return mayRaise() ? Action{Action::Raise, maxBet} : checkOrCall(); }

    bool operator==(const Limits&) const = default;
};

} // namespace sandbox::poker
