/*
 * Chooses actions, thinking times and chat lines for the bots at a table. decide() picks a routine
 * by the bot's style; the natural one scores its cards between 0 and 1, shifts the score by a
 * random mood and compares it with thresholds, while the others follow fixed or random rules. The
 * random numbers come from the host's generator, so a change in the number of draws here shifts
 * what that generator gives afterwards.
 */
#include "sandbox/table/Bots.h"

#include "sandbox/table/Pace.h"

#include <cmath>

namespace sandbox::table::bots {
namespace {

using poker::Action;
using poker::Category;
using poker::Limits;

// Strengths run from 0 (hopeless) to 1 (unbeatable).
constexpr double worthACheapCall = 0.32;
constexpr double worthTheStack = 0.82;
constexpr double worthABet = 0.58;
constexpr double worthARaise = 0.78;
constexpr double worthAShove = 0.46;
constexpr double moodSwing = 0.24;
constexpr double bluffChance = 0.08;
constexpr int handsPerRemark = 4;

double startingStrength(const poker::Cards& hole) {
    const auto [low, high] = std::minmax(hole[0].rank, hole[1].rank);
    // Pairs reach 0.95 with aces; other hands stay below 0.73, however high, suited and close.
    if (low == high)
        return 0.5 + 0.45 * high / int(poker::Ace);
    return 0.6 * (high + low) / (2 * poker::Ace) + (hole[0].suit == hole[1].suit ? 0.07 : 0) +
           (high - low <= 2 ? 0.06 : 0);
}

double strength(const poker::Hand& hand, int seat) {
    const poker::Cards& hole = hand.hole(seat);
    if (hand.board().empty())
        return startingStrength(hole);

    const poker::HandValue value = poker::bestHand(hand.cardsOf(seat)).value;
    if (value.category >= Category::Straight)
        return 0.92;
    // A pair that lies on the board helps everyone alike, so one of the bot's own cards must match
    // a rank that makes the hand. For two pair either rank will do.
    const bool madeWithOwnCard = std::ranges::any_of(hole, [&](const poker::Card& card) {
        return card.rank == value.ranks[0] || (value.category == Category::TwoPair && card.rank == value.ranks[1]);
    });
    if (value.category == Category::HighCard || !madeWithOwnCard)
        return 0.27;
    // One pair runs up to 0.70 for aces; two pair and three of a kind count 0.8.
    return value.category == Category::OnePair ? 0.42 + 0.28 * value.ranks[0] / int(poker::Ace) : 0.8;
}

Action raiseOf(Chips amount, const Limits& limits) {
    if (!limits.mayRaise())
        return limits.checkOrCall();
    return {Action::Raise, std::clamp(amount, limits.smallestRaise(), limits.maxBet)};
}

Action playNaturally(const TableState& state, int seat, const Limits& limits) {
    QRandomGenerator& random = state.host.random();
    const double felt = strength(*state.hand, seat) + (random.generateDouble() - 0.5) * moodSwing;
    if (state.settings.kind == TableKind::AllInOrFold)
        return felt > worthAShove ? limits.allIn() : Action{};

    Chips pot = 0;
    for (int other = 0; other < state.settings.seats; ++other)
        pot += state.hand->player(other).paid + state.hand->player(other).bet;

    const bool unopened = limits.toCall == 0;
    const bool firstMove = !state.hand->player(seat).actedAt;
    // Strength raises only while actedAt is unset; a bluff needs just that there is nothing to
    // call.
    if ((firstMove && felt > (unopened ? worthABet : worthARaise)) ||
        (unopened && random.generateDouble() < bluffChance)) {
        const Chips step = state.blinds.small;
        // Two thirds of the pot, rounded down to whole small blinds, on top of the call: a pot of
        // 250 with a small blind of 20 adds 160.
        return raiseOf(limits.toCall + pot * 2 / 3 / step * step, limits);
    }
    // The larger the part of its stack that a call takes, the better a hand the bot wants for it.
    const double risk = std::min(1.0, double(limits.toCall) / double(state.stackOf(seat)));
    // A call of 100 from a stack of 400 is a risk of 0.25; its root, 0.5, puts the bar midway, at
    // 0.57.
    return felt > std::lerp(worthACheapCall, worthTheStack, std::sqrt(risk)) ? limits.checkOrCall()
                                                                             : limits.checkOrFold();
}

Action playAtRandom(const Limits& limits, QRandomGenerator& random) {
    // Folds 15 times in 100, even when checking is free, checks or calls 55 times, tries to raise
    // 25 times and goes all in 5 times.
    const int percent = random.bounded(100);
    if (percent < 15)
        return {};
    if (percent < 70)
        return limits.checkOrCall();
    return percent < 95 ? raiseOf(limits.toCall + random.bounded(3 * limits.minRaise), limits) : limits.allIn();
}

} // namespace

std::chrono::milliseconds thinkingTime(BotStyle style, QRandomGenerator& random) {
    if (style != BotStyle::Natural)
        return pace::quickTurn;
    return std::chrono::milliseconds(random.bounded(int(pace::quickTurn.count()), int(pace::longestThought.count())));
}

Action decide(const TableState& state, int seat) {
    const Limits limits = state.hand->limits(seat);
    Action action;
    // The seat must hold a bot. AlwaysFold keeps the default action, which is a fold.
    switch (*state.seats[seat].bot) {
    case BotStyle::Natural:
        action = playNaturally(state, seat, limits);
        break;
    case BotStyle::Random:
        action = playAtRandom(limits, state.host.random());
        break;
    case BotStyle::AlwaysCall:
        action = limits.checkOrCall();
        break;
    case BotStyle::AllIn:
        return limits.allIn();
    case BotStyle::AlwaysFold:
        break;
    }
    // At an all-in-or-fold table, a check, call or raise from the other styles becomes all in.
    return state.settings.kind == TableKind::AllInOrFold && action.kind != Action::Fold ? limits.allIn() : action;
}

void chat(const TableState& state, const std::vector<poker::Share>& wins) {
    constexpr const char* afterWinning[] = {"GREAT", "THANK YOU", "CHEERS", "AWESOME"};
    constexpr const char* afterLosing[] = {"NICE HAND", "WELL PLAYED", "LUCKY", "Next one is mine"};

    std::vector<int> talkers = state.takenSeats();
    // An empty seat.bot differs from Natural too, so clients drop out here.
    std::erase_if(talkers, [&](int seat) { return state.seats[seat].bot != BotStyle::Natural; });
    QRandomGenerator& random = state.host.random();
    if (talkers.empty() || random.bounded(handsPerRemark) != 0)
        return;

    const int seat = talkers[random.bounded(int(talkers.size()))];
    const auto& lines = std::ranges::count(wins, seat, &poker::Share::seat) > 0 ? afterWinning : afterLosing;
    state.host.say(state.seats[seat].user, QString("[0]") + lines[random.bounded(int(std::size(lines)))]);
}

} // namespace sandbox::table::bots
