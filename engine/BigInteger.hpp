#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// An arbitrary-precision signed integer for money, prices and incomes; stored and shown as plain decimal text.
// Division and remainder truncate toward zero; a division by zero is logged and gives 0.
class BigInteger {
public:
    BigInteger();
    BigInteger(int64_t value);  // NOLINT: implicit on purpose, `money + 4` reads like the rest of the game
    template <std::floating_point F>
    BigInteger(F) = delete;  // a fraction would be dropped silently
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;  // leaves other at 0, without allocating
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;  // swaps
    ~BigInteger();

    // Plain decimal text with an optional leading '+' or '-': no spaces, no separators, nothing else.
    [[nodiscard]] static std::optional<BigInteger> Parse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, uint32_t exponent);  // 0 with a log line when far too large

    std::string ToString() const;  // plain decimal, leading '-' when negative
    bool IsZero() const { return _value.size == 0; }
    int Sign() const { return (_value.size > 0) - (_value.size < 0); }  // -1, 0 or 1
    int64_t ToInt64Clamped() const;
    double ToDouble() const;     // truncated toward zero where a double cannot hold every digit
    int64_t DigitCount() const;  // decimal digits of the absolute value; 0 has one

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);
    // Small operands skip building a temporary: percentages and per-level factors are plain integers.
    BigInteger& operator+=(int64_t other);
    BigInteger& operator-=(int64_t other);
    BigInteger& operator*=(int64_t other);
    BigInteger& operator/=(int64_t other);
    BigInteger& operator%=(int64_t other);

    friend BigInteger operator+(BigInteger left, const BigInteger& right) {
        left += right;
        return left;
    }
    friend BigInteger operator-(BigInteger left, const BigInteger& right) {
        left -= right;
        return left;
    }
    friend BigInteger operator*(BigInteger left, const BigInteger& right) {
        left *= right;
        return left;
    }
    friend BigInteger operator/(BigInteger left, const BigInteger& right) {
        left /= right;
        return left;
    }
    friend BigInteger operator%(BigInteger left, const BigInteger& right) {
        left %= right;
        return left;
    }
    friend BigInteger operator+(BigInteger left, int64_t right) {
        left += right;
        return left;
    }
    friend BigInteger operator-(BigInteger left, int64_t right) {
        left -= right;
        return left;
    }
    friend BigInteger operator*(BigInteger left, int64_t right) {
        left *= right;
        return left;
    }
    friend BigInteger operator/(BigInteger left, int64_t right) {
        left /= right;
        return left;
    }
    friend BigInteger operator%(BigInteger left, int64_t right) {
        left %= right;
        return left;
    }
    friend BigInteger operator-(BigInteger value) {
        value._value.size = -value._value.size;  // the sign lives in the size, as GMP negates
        return value;
    }

    friend bool operator==(const BigInteger& left, const BigInteger& right) { return Compare(left, right) == 0; }
    friend bool operator==(const BigInteger& left, int64_t right) { return Compare(left, right) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right) {
        return Compare(left, right) <=> 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& left, int64_t right) {
        return Compare(left, right) <=> 0;
    }

    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);  // test failures read well

private:
    // Same layout as GMP's __mpz_struct (checked where GMP is included), so the limbs are one hop away.
    struct MpzLayout {
        int alloc;
        int size;  // limb count, negative for a negative value
        void* limbs;
    };

    friend struct BigIntegerAccess;  // the GMP side, in the source file

    static int Compare(const BigInteger& left, const BigInteger& right);
    static int Compare(const BigInteger& left, int64_t right);

    MpzLayout _value;
};
