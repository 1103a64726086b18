/*
 * Checks how the raise column and the buy-in choice turn steps and drags into amounts, above all
 * at the ends of their ranges, where whole steps do not always meet the limit.
 */
#include "table/betting/RaiseColumn.h"
#include "table/buyin/BuyInChoice.h"

TEST(RaiseColumn, StepsByExactlyOneBlindAllTheWayUpAndDown) {
    RaiseColumn column(30, 1930, 5);
    for (int amount = 35; amount <= 1930; amount += 5) {
        column.stepUp();
        ASSERT_EQ(column.currentAmount(), amount);
    }
    // Reaching 1930 is not yet all in. That takes one step more, and the first step down then
    // lands on 1925, not on 1930.
    EXPECT_FALSE(column.goingAllIn());
    column.stepUp();
    EXPECT_TRUE(column.goingAllIn());
    for (int amount = 1925; amount >= 30; amount -= 5) {
        column.stepDown();
        ASSERT_EQ(column.currentAmount(), amount);
        ASSERT_FALSE(column.goingAllIn());
    }
    column.stepDown();
    EXPECT_EQ(column.currentAmount(), 30);
}

TEST(RaiseColumn, DragRoundsUpToABlindWithinTheLimits) {
    const std::tuple<double, double, bool> cases[] = {{0.5, 510, false}, {0.999, 200, false}, {1, 1003, true},
                                                      {7, 1003, true},   {0.15, 200, false},  {-1, 200, false}};
    for (const auto& [height, amount, allIn] : cases) {
        RaiseColumn column(200, 1003, 10);
        column.dragTo(height);
        EXPECT_EQ(column.currentAmount(), amount) << height;
        EXPECT_EQ(column.goingAllIn(), allIn) << height;
    }
}

TEST(RaiseColumn, AMinimumJustBelowTheMaximumIsNotAllIn) {
    RaiseColumn column(96, 100, 10);
    // 96 + 10 passes the maximum of 100, and the step back ends at the minimum, not at 90.
    column.stepUp();
    column.stepDown();
    EXPECT_EQ(column.currentAmount(), 96);
    EXPECT_FALSE(column.goingAllIn());
}

TEST(RaiseColumn, StepsByOneWithoutASmallBlind) {
    // Each of these is useless as a step, so 1 takes its place and 20 becomes 21.
    for (const double blind : {0.0, -5.0, Convert::NaN}) {
        RaiseColumn column(20, 100, blind);
        column.stepUp();
        EXPECT_EQ(column.currentAmount(), 21) << blind;
    }
}

TEST(BuyInChoice, ProposesTheMiddleCutToItsLeadingDigit) {
    // The middle of 1000 and 10,000 is 5500, cut to 5000. 1500 stays, where 1000 would lie below
    // the minimum, and 900 against a minimum of 1000 gives 0.
    const std::pair<CashierTerms, double> cases[] = {{{0, 1e5, 1000, 10'000}, 5000}, {{0, 1e5, 100, 1000}, 550},
                                                     {{0, 1e5, 500, 1500}, 1000},    {{0, 1e5, 1000, 9999}, 5000},
                                                     {{0, 1e5, 1500, 1500}, 1500},   {{0, 900, 1000, 10'000}, 0}};
    for (const auto& [terms, amount] : cases)
        EXPECT_EQ(BuyInChoice(terms).currentAmount(), amount) << terms.min << " to " << terms.max;
}

TEST(BuyInChoice, SliderMovesByMinimumsAndReachesBothEnds) {
    BuyInChoice choice({0, 1e5, 1000, 10'400});
    // A fifth of the way from 1000 to 10,400 is 2880, which lands on 3000. The upper end is still
    // reached below, though 10,400 is no multiple of 1000.
    choice.slideTo(0.2);
    EXPECT_EQ(choice.currentAmount(), 3000);
    choice.step(-1);
    EXPECT_EQ(choice.currentAmount(), 2000);
    choice.slideTo(1.5);
    EXPECT_EQ(choice.currentAmount(), 10'400);
    choice.slideTo(-1);
    choice.step(-1);
    EXPECT_EQ(choice.currentAmount(), 1000);
}
