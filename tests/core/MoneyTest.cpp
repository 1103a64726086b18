/*
 * Checks how amounts are written and how they are told from other texts, mostly through tables of
 * input and expected result. The static functions of `Money` follow the settings of the fixture's
 * `money`, which is made anew for each test. Time codes are checked at the end.
 */
#include "core/Money.h"

#include "support/Warnings.h"

struct MoneyTest : testing::Test {
    Money money;
};

TEST_F(MoneyTest, ShortFormRoundsAfterDividing) {
    // The unit is chosen before rounding: 999,999.6 is 999.9996 thousands, which rounds to "1000
    // K" and does not move on to "1 M".
    const std::pair<double, const char*> cases[] = {
        {0, "0"},         {999, "999"},    {1000, "1 K"},         {1234, "1.234 K"}, {1e6, "1 M"},
        {-5000, "-5000"}, {1e130, "10 Q"}, {999'999.6, "1000 K"}, {0.0005, "0.001"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Money::getShortenedCashString(amount), text) << amount;
    EXPECT_EQ(Money::getShortenedCashStringLongExt(1500), "1.5,000");
    EXPECT_EQ(Money::getShortenedCashStringLongExt(2.5e6), "2.5 MILLION");
}

TEST_F(MoneyTest, LongFormGroupsOnlyTheWholePart) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1e6, "1,000,000"}, {-123, "-123"}, {-1234.5678, "-1,234.5678"}, {1e15, "1 Q"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Money::getLongCashString(amount), text) << amount;
}

TEST_F(MoneyTest, ServersUnitsApplyToChipsButNotToExperience) {
    // A power of 1 counts chips in thousands, so 5 is written as "5 K".
    money.multiplier_power = 1;
    EXPECT_EQ(Money::getShortenedCashString(5), "5 K");
    EXPECT_EQ(Money::getShortenedCashString(0), "0");
    EXPECT_EQ(Money::getLongCashString(5), "5,000");
    EXPECT_EQ(Money::getLongCashString(5000), "5,000");
    EXPECT_EQ(Money::getShortenedXPString(9999), "9999");
    EXPECT_EQ(Money::getShortenedXPString(1e18), "1 Q");

    // A negative power changes nothing: 5000 gives the same "5 K" as it would with none.
    money.multiplier_power = -3;
    EXPECT_EQ(Money::getShortenedCashString(5000), "5 K");

    money.Long_Cash_Exts = {"Chips", "Grand"};
    money.Short_Cash_Exts = {"C", "G"};
    EXPECT_EQ(Money::getLongCashString(1500), "1.5G");
}

TEST_F(MoneyTest, TellsAnAmountFromOtherTexts) {
    // Words in front are no bar: "BUY FOR $0.5" is marked as an amount by its dollar sign, while
    // "LEVEL 3" has no such mark. A unit must match whole, so "2 Kings" and "12 THOUSANDS" fail
    // although they begin with one.
    money.Long_Cash_Exts = {"", " THOUSAND"};
    const std::pair<const char*, bool> cases[] = {
        {"$5", true},
        {"CALL\n$175 THOUSAND", true},
        {"515.625 THOUSAND", true},
        {"1.5 K", true},
        {"1,234 XP", true},
        {"BUY FOR $0.5", true},
        {"Ada_7", false},
        {"5/9", false},
        {"LEVEL 3", false},
        {"1,234,567", true},
        {"50,000 CHIPS", true},
        {"Table 12", false},
        {"", false},
        {"2 Kings", false},
        {"$", false},
        {"12 THOUSANDS", false},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(Money::holdsAmount(QString(text)), amount) << text;
}

TEST(TimeCode, PadsButDoesNotLimitTheMinutes) {
    EXPECT_EQ(Time::getTimeCodeStringMMSS(75), "01:15");
    // 6000 seconds are 100 minutes, which keep their third digit and do not carry into hours.
    EXPECT_EQ(Time::getTimeCodeStringMMSS(6000), "100:00");
}
