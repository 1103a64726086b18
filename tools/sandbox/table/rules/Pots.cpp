/*
 * Builds the pots from what each seat has paid, slicing at the distinct amounts of the live
 * players.
 */
#include "sandbox/table/rules/Pots.h"

#include <algorithm>
#include <set>

namespace sandbox::poker {

std::vector<Pot> buildPots(const std::vector<Stake>& stakes) {
    std::set<Chips> levels;
    for (const Stake& stake : stakes)
        if (stake.live)
            levels.insert(stake.paid);

    std::vector<Pot> pots;
    Chips below = 0;
    for (const Chips level : levels) {
        const bool last = level == *levels.rbegin();
        Pot pot;
        for (int seat = 0; seat < std::ssize(stakes); ++seat) {
            const auto [paid, live] = stakes[seat];
            // With 50 and 100 live and 120 folded, the levels 50 and 100 give pots of 150 and 0 +
            // 50 + 70 = 120.
            pot.amount += std::max<Chips>(0, (last ? paid : std::min(paid, level)) - below);
            if (live && paid >= level)
                pot.contenders.push_back(seat);
        }
        if (pot.amount > 0)
            pots.push_back(std::move(pot));
        below = level;
    }
    return pots;
}

} // namespace sandbox::poker
