/*
 * Checks arbitrary-size integers from the outside: text goes in through Parse, arithmetic runs on
 * the value, and ToString, the comparisons or the queries give the result back. Cases of one shape
 * sit in tables walked in a loop, with a trace naming the failing row. The tests of refused
 * operations silence and capture the log around the calls and put it back afterwards, because
 * those settings are reached through static calls and would carry over into later tests.
 */
#include "engine/BigInteger.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/Log.hpp"

namespace {

// Eighty digits, far beyond 64 bits, so arithmetic on it cannot pass by way of a plain int64_t.
constexpr const char* HUGE_80 = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";

// For texts that must parse. A refusal is reported by EXPECT and the test goes on with zero;
// ASSERT would not compile here, since it returns without a value.
BigInteger Big(std::string_view text) {
    const std::optional<BigInteger> value = BigInteger::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(BigInteger{});
}

TEST(BigInteger, ParseAcceptsOnlyPlainDecimal) {
    struct Case {
        const char* text;
        const char* parsed;  // nullptr when it must be refused
    };
    // Kept in a named string because the table stores only its c_str() pointer, which has to stay
    // valid through the loop.
    const std::string negativeHuge = std::string("-") + HUGE_80;
    const Case cases[] = {
        {"0", "0"},
        {"42", "42"},
        {"-5", "-5"},
        {"+7", "7"},
        {"-0", "0"},
        {"007", "7"},
        {"9223372036854775808", "9223372036854775808"},  // one past int64
        {HUGE_80, HUGE_80},
        {negativeHuge.c_str(), negativeHuge.c_str()},
        {"", nullptr},
        {"-", nullptr},
        {"+", nullptr},
        {"12a", nullptr},
        {" 1", nullptr},
        {"1 ", nullptr},
        {"1 000", nullptr},
        {"1,000", nullptr},
        {"1_000", nullptr},
        {"--1", nullptr},
        {"+-1", nullptr},
        {"1.5", nullptr},
        {"1e3", nullptr},
        {"0x10", nullptr},
        {"\xd9\xa3", nullptr},  // a non-ASCII digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<BigInteger> value = BigInteger::Parse(c.text);
        if (c.parsed == nullptr) {
            EXPECT_FALSE(value.has_value());
        } else {
            // ASSERT rather than EXPECT: going on would dereference an empty optional.
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(value->ToString(), c.parsed);
        }
    }
}

TEST(BigInteger, ParseStopsAtTheViewEndAndReadsLongTexts) {
    // The view covers "123" but the digits "456" still follow it in memory, so a parser that ran
    // on to the terminating NUL would give 123456.
    const std::string_view prefix = std::string_view("123456").substr(0, 3);
    EXPECT_EQ(Big(prefix), 123);
    const std::string longDigits(500, '7');  // past any stack buffer the parser keeps
    EXPECT_EQ(Big(longDigits).ToString(), longDigits);
    // The length 2 is passed explicitly; built from the bare literal, the view would end before
    // the NUL and hold a valid "1".
    EXPECT_FALSE(BigInteger::Parse(std::string_view("1\0", 2)).has_value()) << "a NUL is not a digit";
}

TEST(BigInteger, ToStringRoundTripsThroughParse) {
    // Covers zero, both signs, both ends of int64_t and values well past it: 2 to the power of 300
    // has 91 digits.
    for (const BigInteger& value :
         {BigInteger{0}, BigInteger{-1}, BigInteger{std::numeric_limits<int64_t>::min()},
          BigInteger{std::numeric_limits<int64_t>::max()}, Big(HUGE_80), -Big(HUGE_80), BigInteger::Pow(2, 300)}) {
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(Big(value.ToString()), value);
    }
    EXPECT_EQ(BigInteger{std::numeric_limits<int64_t>::min()}.ToString(), "-9223372036854775808");
}

// Division follows the built-in integer rule: the quotient drops its fraction and the remainder
// takes the sign of the left operand, so quotient * right + remainder gives left again. For -7 / 2
// that is -3 * 2 + -1 = -7, where rounding down would have given -4 and 1.
TEST(BigInteger, ArithmeticTruncatesTowardZero) {
    struct Case {
        int64_t left;
        int64_t right;
        int64_t quotient;
        int64_t remainder;
    };
    for (const Case c : {Case{7, 2, 3, 1}, Case{-7, 2, -3, -1}, Case{7, -2, -3, 1}, Case{-7, -2, 3, -1},
                         Case{6, 3, 2, 0}, Case{0, 5, 0, 0}, Case{1, 2, 0, 1}, Case{-1, 2, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.left << " / " << c.right);
        const BigInteger left{c.left};
        const BigInteger right{c.right};
        EXPECT_EQ(left / right, c.quotient);
        EXPECT_EQ(left % right, c.remainder);
        // Each operator is tried with a BigInteger and with a plain int64_t on the right, and both
        // forms must agree.
        EXPECT_EQ(left / c.right, c.quotient) << "small divisor";
        EXPECT_EQ(left % c.right, c.remainder) << "small divisor";
        EXPECT_EQ(left + right, c.left + c.right);
        EXPECT_EQ(left - right, c.left - c.right);
        EXPECT_EQ(left * right, c.left * c.right);
        EXPECT_EQ(left + c.right, c.left + c.right);
        EXPECT_EQ(left - c.right, c.left - c.right);
        EXPECT_EQ(left * c.right, c.left * c.right);
        EXPECT_EQ(-left, -c.left);
    }
}

TEST(BigInteger, SmallOperandsCoverTheWholeInt64Range) {
    // The magnitude of the minimum, 2 to the power of 63, does not fit in int64_t. Code that
    // negated the small operand as an int64_t would overflow, which is why subtracting it and
    // dividing it by -1 are checked as text.
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    EXPECT_EQ((BigInteger{0} + MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ((BigInteger{0} - MIN).ToString(), "9223372036854775808");
    EXPECT_EQ((BigInteger{1} * MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger{MIN} / MIN, 1);
    EXPECT_EQ(BigInteger{5} % MIN, 5);
    EXPECT_EQ((BigInteger{MIN} / -1).ToString(), "9223372036854775808");
}

TEST(BigInteger, PercentagesOfHugeValuesStayExact) {
    // an income raised by a girl's level: multiply first, divide by 100 last
    const BigInteger price = Big(HUGE_80);
    // Dividing first would drop the last two digits, 90, and end up 99 short after the
    // multiplication by 110.
    EXPECT_EQ((price * 110 / 100).ToString(),
              "13580246791358024679135802467913580246791358024679135802467913580246791358024679");
    // The steps give (2 * price - 1) * 3 / 2, which is 3 * price - 1.5 and truncates to 3 * price
    // - 2. The modulus keeps the low digits: 3 * 12345678901234567890 - 2 = 37037036703703703668.
    BigInteger money = price;
    money += price;
    money -= 1;
    money *= 3;
    money /= 2;
    money %= Big("1000000000000000000000");
    EXPECT_EQ(money.ToString(), "37037036703703703668");
}

TEST(BigInteger, DivisionByZeroLogsAndGivesZero) {
    engine::Log::SetStderrEnabled(false);
    engine::Log::StartCapture();
    const BigInteger value{42};
    EXPECT_EQ(value / BigInteger{0}, 0);
    EXPECT_EQ(value % BigInteger{0}, 0);
    EXPECT_EQ(value / 0, 0);
    EXPECT_EQ(value % 0, 0);
    // A compound division by zero overwrites its left side with zero, however large it was.
    BigInteger compound = Big(HUGE_80);
    compound /= 0;
    EXPECT_TRUE(compound.IsZero());
    const std::vector<std::string> lines = engine::Log::StopCapture();
    engine::Log::SetStderrEnabled(true);
    // One line for each refused operation: two with a BigInteger divisor, two with a plain one,
    // and the compound one. The first line names the dividend, 42.
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_NE(lines.front().find("42 divided by zero"), std::string::npos) << lines.front();
}

TEST(BigInteger, PowAndItsGuard) {
    EXPECT_EQ(BigInteger::Pow(4, 0), 1);
    EXPECT_EQ(BigInteger::Pow(4, 35).ToString(), "1180591620717411303424");
    EXPECT_EQ(BigInteger::Pow(-3, 3), -27);
    EXPECT_EQ(BigInteger::Pow(0, 0), 1);
    // The exponent is odd, so the sign must survive. The power of -1 never grows, whatever the
    // exponent.
    EXPECT_EQ(BigInteger::Pow(-1, 4000000001u), -1) << "trivial bases never hit the size guard";
    // 2 * 10^79 - 1 is a 1 followed by 79 nines, so the subtraction has to borrow through the
    // whole number.
    EXPECT_EQ(BigInteger::Pow(10, 79) * 2 - 1, Big("1" + std::string(79, '9')));

    engine::Log::SetStderrEnabled(false);
    engine::Log::StartCapture();
    // The result would have four billion and one digits; the guard answers zero and logs one line
    // instead of computing it.
    EXPECT_EQ(BigInteger::Pow(10, 4000000000u), 0);
    EXPECT_EQ(engine::Log::StopCapture().size(), 1u);
    engine::Log::SetStderrEnabled(true);
}

TEST(BigInteger, ComparisonsOrderBySignedValue) {
    const BigInteger huge = Big(HUGE_80);
    EXPECT_LT(-huge, BigInteger{-1});
    EXPECT_LT(BigInteger{-1}, BigInteger{0});
    EXPECT_LT(BigInteger{0}, huge);
    EXPECT_GT(huge, std::numeric_limits<int64_t>::max());
    EXPECT_LT(-huge, std::numeric_limits<int64_t>::min());
    EXPECT_LE(BigInteger{4}, 4);
    EXPECT_GE(4, BigInteger{4});
    EXPECT_NE(BigInteger{4}, BigInteger{-4});
    // Zero has no sign, so both spellings give equal values.
    EXPECT_EQ(Big("+0"), Big("-0"));
}

TEST(BigInteger, Queries) {
    struct Case {
        const char* text;
        int sign;
        int64_t digits;
        int64_t clamped;
    };
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    // The rows sit on both sides of the places where an answer changes: 9 and 10 for the digit
    // count, 2^64 - 1 and 2^64, and the int64_t minimum with the value one below it, which clamps.
    // The sign is not counted as a digit, and zero has one digit.
    for (const Case& c : {Case{"0", 0, 1, 0}, Case{"9", 1, 1, 9}, Case{"10", 1, 2, 10}, Case{"-999", -1, 3, -999},
                          Case{"1000", 1, 4, 1000}, Case{"18446744073709551615", 1, 20, MAX},
                          Case{"18446744073709551616", 1, 20, MAX}, Case{"-9223372036854775808", -1, 19, MIN},
                          Case{"-9223372036854775809", -1, 19, MIN}, Case{"99999999999999999999999", 1, 23, MAX},
                          Case{"100000000000000000000000", 1, 24, MAX}, Case{HUGE_80, 1, 80, MAX}}) {
        SCOPED_TRACE(c.text);
        const BigInteger value = Big(c.text);
        EXPECT_EQ(value.Sign(), c.sign);
        EXPECT_EQ(value.IsZero(), c.sign == 0);
        EXPECT_EQ(value.DigitCount(), c.digits);
        EXPECT_EQ(value.ToInt64Clamped(), c.clamped);
    }
}

TEST(BigInteger, ToDouble) {
    EXPECT_EQ(BigInteger{-12345}.ToDouble(), -12345.0);
    EXPECT_DOUBLE_EQ(Big(HUGE_80).ToDouble(), 1.2345678901234568e79);
    // 10^400 lies beyond the largest double, about 1.8e308, so it becomes an infinity that keeps
    // the sign.
    EXPECT_EQ(BigInteger::Pow(10, 400).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-BigInteger::Pow(10, 400)).ToDouble(), -std::numeric_limits<double>::infinity());
}

TEST(BigInteger, CopiesAreIndependentAndMovesLeaveZero) {
    BigInteger original = Big(HUGE_80);
    BigInteger copy = original;
    copy += 1;
    EXPECT_EQ(original.ToString(), HUGE_80);

    BigInteger moved = std::move(copy);
    EXPECT_TRUE(copy.IsZero());  // NOLINT: a moved-from value reads 0 by design
    // A moved-from value can be used again and counts on from zero.
    copy += 5;
    EXPECT_EQ(copy, 5);

    BigInteger target{3};
    target = std::move(moved);
    EXPECT_EQ(target, original + 1);
    target = original;
    EXPECT_EQ(target, original);
    // Assigning a value to itself must not release or clear the digits it is about to copy.
    target = target;
    EXPECT_EQ(target, original);
}

}  // namespace
