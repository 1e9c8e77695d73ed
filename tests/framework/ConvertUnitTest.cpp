/*
 * Checks number helpers against tables: shortening big integers to a unit suffix, a few
 * progression formulas, and the fraction of a goal that has been reached. Inputs run up to
 * hundreds of digits, far beyond what a built-in number type holds, so the expected values also
 * pin down where digits are cut and where results are clamped.
 */
#include <gtest/gtest.h>

#include "framework/Utilities.hpp"

namespace {

TEST(Utilities, ConvertUnitTable) {
    struct Case {
        const char* value;
        const char* text;
    };
    // Digits are cut and not rounded: 1999 gives 1.9k, and 999999 stays at 999.9k instead of
    // turning into 1M. One decimal is shown and dropped when it is zero, so 1050 gives 1k.
    for (const Case c : {Case{"0", "0"}, Case{"999", "999"}, Case{"1000", "1k"}, Case{"1050", "1k"},
                         Case{"1099", "1k"}, Case{"1100", "1.1k"}, Case{"1999", "1.9k"}, Case{"12345", "12.3k"},
                         Case{"123456", "123.4k"}, Case{"999999", "999.9k"}, Case{"1000000", "1M"},
                         Case{"1234567", "1.2M"}, Case{"1000000000", "1B"}, Case{"1000000000000", "1T"},
                         Case{"1000000000000000", "1aa"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Utilities::ConvertUnit(BigInteger::Parse(c.value).value()), c.text);
    }
    const BigInteger e75 = BigInteger::Pow(BigInteger(10), 75);
    // Letter pairs start at 10^15 with aa, and each further factor of 1000 moves one letter on.
    // For 10^75 that is (75 - 15) / 3 = 20 steps, from a to u; for 10^48 it is 11 steps, to l.
    EXPECT_EQ(Utilities::ConvertUnit(e75), "1au");
    EXPECT_EQ(Utilities::ConvertUnit(e75 * 999 + e75 / 2), "999.5au");
    EXPECT_EQ(Utilities::ConvertUnit(BigInteger::Pow(BigInteger(10), 48)), "1al");
}

TEST(Utilities, SmallNumberOperations) {
    EXPECT_FLOAT_EQ(Utilities::RoundScore(12345.0f), 12.3f);
    // With 17 the sum is 2 x 17^2 + 4 x 17 + 9 = 655, doubled to 1310.
    EXPECT_EQ(Utilities::GetProgressionValue(17), BigInteger((2 * 289 + 68 + 9) * 2));
    EXPECT_EQ(Utilities::GetSlowProgressionValue(1, 1.5f), BigInteger(10));
    EXPECT_EQ(Utilities::GetSlowProgressionValue(3, 1.5f), BigInteger(23));  // 10 x 1.5^2 = 22.5, halves up
    EXPECT_FLOAT_EQ(Utilities::GetPercent(BigInteger(50), BigInteger(100)), 0.5f);
    // 5 of 100000 is 0.00005, which comes back as exactly zero.
    EXPECT_FLOAT_EQ(Utilities::GetPercent(BigInteger(5), BigInteger(100000)), 0.0f);
}

TEST(Utilities, GetPercentStaysAFractionForAnyBigIntegers) {
    const BigInteger e40 = BigInteger::Pow(BigInteger(10), 40);
    // 10^400 is beyond the range of a double, so dividing two converted values would not give a
    // usable fraction here.
    const BigInteger e400 = BigInteger::Pow(BigInteger(10), 400);
    struct Case {
        const char* name;
        BigInteger value;
        BigInteger required;
        float percent;
    };
    // Amounts above the goal stop at 1, and an amount just below it must not be rounded up to 1. A
    // zero goal gives 0 instead of a division by zero, and negative input gives 0 even where the
    // quotient of two negatives would be positive.
    const Case cases[] = {
        {"40 more digits than the goal", e40, BigInteger(7), 1.0f},
        {"400 more digits than the goal", e400, BigInteger(123), 1.0f},
        {"a goal of 400 digits, three short", e400 / 1000, e400, 0.0f},
        {"a goal of 400 digits, two short", e400 / 100 * 37, e400, 0.37f},
        {"equal and huge", e400, e400, 1.0f},
        {"just under a huge goal", e400 - 1, e400, 0.999f},  // from the leading digits
        {"nothing toward it", BigInteger(0), BigInteger(10), 0.0f},
        {"a goal of nothing", BigInteger(10), BigInteger(0), 0.0f},
        {"a negative amount", BigInteger(-5), BigInteger(10), 0.0f},
        {"a negative goal", -e400, -e40, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Utilities::GetPercent(c.value, c.required), c.percent);
    }
}

}  // namespace
