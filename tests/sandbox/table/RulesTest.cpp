/*
 * Checks the poker rules without a table, a clock or messages. Card strings are parsed into hand
 * values for ranking and kickers, while betting and payout run on a Hand with fixed blinds. Such a
 * hand is moved on by act, then collectBets, then dealStreet, and the limits are read in between.
 */
#include "sandbox/table/rules/Hand.h"

#include <gmock/gmock.h>

namespace sandbox::poker {
namespace {

HandValue valueOf(const char* codes) {
    return bestHand(parseCards(codes).value()).value;
}

// Seat 0 has the button and the blinds are 5 and 10. Cards that the caller leaves open come from a
// generator with a fixed seed, so each run deals the same.
Hand handOf(const std::vector<Chips>& stacks, const std::vector<const char*>& holes = {}, const char* board = "") {
    Deal deal{{}, parseCards(board).value()};
    for (const char* hole : holes)
        deal.holes.push_back(parseCards(hole).value());
    QRandomGenerator random(1);
    deal.complete(int(stacks.size()), random);
    return {stacks, 0, {5, 10}, deal};
}

TEST(PokerRules, NamesAndOrdersTheBestFiveOfSeven) {
    const std::pair<const char*, const char*> risingHands[] = {
        {"Qh Kd Ac 2s 3h 8d 9c", "High Card Ace"},
        {"6h 6d Ac 2s 3h 8d 9c", "a Pair of Sixes"},
        {"Kh Kd 4c 4s 2h 2d 9c", "Two Pair, Kings and Fours"},
        {"2h 2d 2c As Kh 8d 9c", "Three of a Kind, Twos"},
        {"Ah 2d 3c 4s 5h Kd Kc", "a Straight, Five high"},
        {"Ah 2d 3c 4s 5h 6d Kc", "a Straight, Six high"},
        {"5h 6h 7h 8h 9c 2h Kc", "a Flush, Eight high"},
        {"3h 3d 3c 2s 2h 2d Ac", "a Full House, Threes full of Twos"},
        {"2h 2d 2c 2s Ah Ad Ac", "Four of a Kind, Twos"},
        {"As 2s 3s 4s 5s 6d Ks", "a Straight Flush, Five high"},
        {"9d Td Jd Qd Kd Ad Ac", "a Royal Flush"},
    };
    // Each hand must beat the one before it, so the rows have to stay in rising order.
    HandValue previous;
    for (const auto& [cards, name] : risingHands) {
        EXPECT_EQ(valueOf(cards).name().toStdString(), name);
        EXPECT_GT(valueOf(cards), previous) << name;
        previous = valueOf(cards);
    }
    // The five-high straight beats the pair of kings, so indexes 2 and 5 are left out.
    EXPECT_THAT(bestHand(*parseCards("Ah 2d Kd 3c 4s Kc 5h")).indexes, testing::ElementsAre(0, 1, 3, 4, 6));
}

TEST(PokerRules, NamesAKickerOnlyWhereItDecides) {
    // In the last row the hands differ only in 4d and 3d, which fall outside the best five, so no
    // kicker is named.
    const std::array<const char*, 3> cases[] = {
        {"Kh Kd Ac 9s 3h", "Ks Kc Ad 8s 7h", "Nine"},
        {"Kh Kd 4c 4s 2h 2d 9c", "Kh Kd 4c 4s 8h 2d 3c", "Nine"},
        {"Kh Kd Ac 9s 3h", "Qs Qc Ad 8s 7h", ""},
        {"Kh Kd Ac 9s 8h 4d 2c", "Kh Kd Ac 9s 8h 3d 2c", ""},
    };
    for (const auto& [winner, loser, kicker] : cases)
        EXPECT_EQ(valueOf(winner).kickerAgainst(valueOf(loser)).toStdString(), kicker) << winner;
}

TEST(PokerRules, EachAllInCapsAPotAndFoldedChipsStayIn) {
    // At 50 chips five seats pay 250. Up to 120, three seats add 70 and the folded one its last
    // 30, making 240. The last 80 from two seats make 160.
    EXPECT_EQ(buildPots({{50, true}, {200, true}, {80, false}, {200, true}, {120, true}}),
              (std::vector<Pot>{{250, {0, 1, 3, 4}}, {240, {1, 3, 4}}, {160, {1, 3}}}));
    EXPECT_EQ(buildPots({{0, true}, {5, false}, {10, false}}), (std::vector<Pot>{{15, {0}}}));
}

TEST(PokerRules, TheBigBlindHasTheOptionAndHeadsUpTheButtonStartsOnlyBeforeTheFlop) {
    Hand hand = handOf({100, 0, 100});
    EXPECT_EQ(hand.toAct(), 0);
    EXPECT_EQ(hand.act({Action::Call}), 5);
    EXPECT_EQ(hand.toAct(), 2);
    hand.act({Action::Check});
    EXPECT_EQ(hand.toAct(), std::nullopt);
    hand.collectBets();
    hand.dealStreet();
    EXPECT_EQ(hand.toAct(), 2);
}

TEST(PokerRules, ARaiseMustMatchTheLastAndAShortAllInDoesNotReopenTheBetting) {
    Hand hand = handOf({1000, 55, 1000});
    EXPECT_FALSE(hand.limits(0).allow({Action::Raise, 19}));
    EXPECT_FALSE(hand.limits(0).allow({Action::Check}));
    hand.act({Action::Raise, 40});

    // Seat 1 has posted 5 of 40, so it owes 35; the last raise was 30, and 50 chips remain. A
    // raise of 49 is too small, but all 50 may go in.
    EXPECT_EQ(hand.limits(1), (Limits{35, 30, 50}));
    EXPECT_FALSE(hand.limits(1).allow({Action::Raise, 49}));
    hand.act({Action::Raise, 50});

    EXPECT_EQ(hand.limits(2), (Limits{45, 30, 990}));
    hand.act({Action::Call});
    // The all-in to 55 raised by only 15, so seat 0 may call those 15 but has no room to raise.
    EXPECT_EQ(hand.limits(0), (Limits{15, 30, 15}));
    hand.act({Action::Call});

    hand.collectBets();
    hand.dealStreet();
    EXPECT_EQ(hand.limits(2), (Limits{0, 10, 945}));
}

TEST(PokerRules, SplitsAPotWithTheOddChipAfterTheButtonAndReturnsWhatNobodyCalled) {
    Hand hand = handOf({500, 25, 100}, {"Ah Kd", "7c 2d", "As Kc"}, "Ad 9c 8h 4s 3d");
    hand.act({Action::Raise, 500});
    hand.act({Action::Call});
    hand.act({Action::Call});
    ASSERT_TRUE(hand.isDecided());
    // 400 chips come back uncalled, the side pot of 150 splits evenly, and the main pot of 75
    // gives its odd chip to seat 2, the first winner after the button.
    EXPECT_EQ(hand.finalStack(0), 400 + 75 + 37);
    EXPECT_EQ(hand.finalStack(1), 0);
    EXPECT_EQ(hand.finalStack(2), 75 + 38);
}

} // namespace
} // namespace sandbox::poker
