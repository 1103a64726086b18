/*
 * Turns a finished hand into experience points and a report for each client who stayed in it. The
 * pot shares of the whole hand are reduced to one report per seat, which is sent to the player and
 * recorded by the host. It must run while the hand and the playing flags still exist.
 */
#include "sandbox/table/Experience.h"

#include "sandbox/table/Wire.h"

namespace sandbox {

// The value of the enumerator is the index, so a new order in WinKind needs the same order here;
// the assertion notices a wrong count but not a wrong order.
int experienceFor(WinKind kind) {
    constexpr int byKind[] = {5, 5, 5, 5, 5, 5, 5, 5, 10, 15, 25, 20, 100, 250, 30, 50};
    static_assert(std::size(byKind) == size_t(WinKind::FourOfAKind) + 1);
    return byKind[int(kind)];
}

namespace table {
namespace {

constexpr int experienceForPlaying = 1;
constexpr int experienceForWinning = 4;

/// From one pair upwards; a high card is not counted.
constexpr WinKind kindsByCategory[] = {WinKind::OnePair,     WinKind::TwoPair,       WinKind::ThreeOfAKind,
                                       WinKind::Straight,    WinKind::Flush,         WinKind::FullHouse,
                                       WinKind::FourOfAKind, WinKind::StraightFlush, WinKind::RoyalFlush};

// Pairs from tens upwards are counted on from PocketTens, so queens land two enumerators after it.
// With unequal ranks, a king as the lower card leaves just an ace for the higher.
std::optional<WinKind> startingKind(const poker::Cards& hole) {
    const auto [low, high] = std::minmax(hole[0].rank, hole[1].rank);
    if (low == high)
        return low < poker::Ten ? WinKind::AnyPockets : WinKind(int(WinKind::PocketTens) + low - poker::Ten);
    return low == poker::King ? std::optional(WinKind::AceKing) : std::nullopt;
}

HandReport reportOf(const TableState& state, int seat, const std::vector<poker::Share>& wins) {
    HandReport report;
    report.experience = experienceForPlaying;
    std::optional<poker::BestHand> shown;
    for (const poker::Share& share : wins) {
        if (share.seat == seat) {
            report.won = true;
            report.winnings += state.isTournament() ? 0 : share.amount;
            // With several pots won, the hand from the last share in the list is kept.
            shown = share.shown;
        }
    }
    if (!report.won)
        return report;

    if (const auto kind = startingKind(state.hand->hole(seat)))
        report.kinds << *kind;
    if (shown) {
        report.handRank = int(shown->value.category);
        const poker::Cards cards = state.hand->cardsOf(seat);
        for (const int index : shown->indexes)
            report.bestCards << cards[index].code();
        // One pair gives index 0 and two pair index 1; a high card would fall below the table.
        if (shown->value.category >= poker::Category::OnePair)
            report.kinds << kindsByCategory[report.handRank - int(poker::Category::OnePair)];
    }
    // Winning without a counted kind earns 1 + 4 = 5 points. Four of a kind from hole cards that
    // do not count themselves earns 1 + 4 + 50 = 55.
    report.experience += experienceForWinning;
    for (const WinKind kind : std::as_const(report.kinds))
        report.experience += experienceFor(kind);
    return report;
}

} // namespace

void awardExperience(const TableState& state, const std::vector<poker::Share>& wins) {
    for (const int index : state.takenSeats()) {
        const Seat& seat = state.seats[index];
        // Somebody who left during the hand has playing cleared and gets no report.
        if (!seat.isClient() || !seat.playing)
            continue;
        const HandReport report = reportOf(state, index, wins);
        state.host.send(seat.user, "xp", fields(report.experience, report.won ? "winning a hand" : "playing a hand"));
        if (const auto level = state.host.recordHand(seat.user, report))
            state.host.sendToAll("rLV", fields(seat.user, *level));
    }
}

} // namespace table
} // namespace sandbox
