/*
 * Does signed arithmetic of any size by passing the header's raw storage to GMP's mpz functions.
 * Each constructor leaves an initialised mpz behind and the destructor clears it, so the other
 * methods can count on a valid number. The compound operators write their result back into the
 * left operand, which GMP allows to be an input as well, and the header's binary operators build
 * on them. Zero divisors and oversized powers are caught before GMP sees them, logged and turned
 * into 0.
 */
#include "engine/BigInteger.hpp"

#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <ostream>

#include <gmp.h>

#include "engine/Log.hpp"

// The header keeps its own copy of the mpz layout so that GMP stays out of game headers.
struct BigIntegerAccess {
    using Layout = BigInteger::MpzLayout;
    // The casts in Get are sound only while both structs agree field by field, so a GMP with
    // another layout stops the build here.
    static_assert(sizeof(Layout) == sizeof(__mpz_struct));
    static_assert(alignof(Layout) == alignof(__mpz_struct));
    static_assert(offsetof(Layout, alloc) == offsetof(__mpz_struct, _mp_alloc));
    static_assert(offsetof(Layout, size) == offsetof(__mpz_struct, _mp_size));
    static_assert(offsetof(Layout, limbs) == offsetof(__mpz_struct, _mp_d));
    // Magnitude and the _ui calls lean on the same width: a 32-bit long would cut an int64_t
    // operand.
    static_assert(sizeof(long) == sizeof(int64_t), "the _si calls of GMP take a long");

    // Views the same storage without a copy, so what GMP writes to the size field is what the
    // header's IsZero and Sign read.
    static mpz_ptr Get(BigInteger& value) { return reinterpret_cast<mpz_ptr>(&value._value); }
    static mpz_srcptr Get(const BigInteger& value) { return reinterpret_cast<mpz_srcptr>(&value._value); }
};

namespace {

using Access = BigIntegerAccess;

// A result this many bits long would take GMP down (it aborts on overflow) or exhaust memory.
constexpr double MAXIMUM_POW_BITS = 64.0 * 1024 * 1024;
constexpr size_t PARSE_STACK_DIGITS = 128;

// Stricter than mpz_set_str, which skips white space and takes a minus of its own. Parse strips
// one sign first, so "--5" arrives here as "-5" and is refused.
bool IsPlainDecimal(std::string_view digits) {
    if (digits.empty()) {
        return false;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// |value| as an unsigned long without overflowing at INT64_MIN.
unsigned long Magnitude(int64_t value) {
    // For -5 the cast wraps to 2^64 - 5, and 0 minus that gives 5. INT64_MIN gives 2^63, which no
    // int64_t can hold.
    return value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
}

}  // namespace

BigInteger::BigInteger() {
    mpz_init(Access::Get(*this));
}

BigInteger::BigInteger(int64_t value) {
    mpz_init_set_si(Access::Get(*this), value);
}

BigInteger::BigInteger(const BigInteger& other) {
    mpz_init_set(Access::Get(*this), Access::Get(other));
}

// Takes over the limbs by copying the struct, then initialises other afresh. Clearing other
// instead would free limbs that now belong to this value.
BigInteger::BigInteger(BigInteger&& other) noexcept : _value(other._value) {
    mpz_init(Access::Get(other));  // does not allocate: the moved-from value is a valid 0
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
    mpz_set(Access::Get(*this), Access::Get(other));
    return *this;
}

// The old limbs move into other and are freed with it, so other holds the previous value
// afterwards, not 0.
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    mpz_swap(Access::Get(*this), Access::Get(other));
    return *this;
}

BigInteger::~BigInteger() {
    mpz_clear(Access::Get(*this));
}

// "-12" is read as 12 and negated at the end; "-0" gives plain 0, as zero has no sign. Empty text
// or a lone sign fails the digit check.
std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (!IsPlainDecimal(text)) {
        return std::nullopt;
    }
    BigInteger result;
    // mpz_set_str wants a terminated string; most stored values fit the stack.
    std::array<char, PARSE_STACK_DIGITS + 1> stackDigits{};
    std::string heapDigits;
    const char* digits = nullptr;
    if (text.size() <= PARSE_STACK_DIGITS) {
        // The array is zero-filled and one char longer than the limit, so even 128 digits end in a
        // terminator.
        std::memcpy(stackDigits.data(), text.data(), text.size());
        digits = stackDigits.data();
    } else {
        heapDigits.assign(text);
        digits = heapDigits.c_str();
    }
    if (mpz_set_str(Access::Get(result), digits, 10) != 0) {
        return std::nullopt;
    }
    if (negative) {
        mpz_neg(Access::Get(result), Access::Get(result));
    }
    return result;
}

BigInteger BigInteger::Pow(const BigInteger& base, uint32_t exponent) {
    BigInteger result;
    // Bits times exponent never falls below the true length: 1024 has 11 bits, so its 100th power
    // is put at 1100 bits and really has 1001. Multiplying as doubles cannot wrap.
    const size_t baseBits = mpz_sizeinbase(Access::Get(base), 2);
    // 0, 1 and -1 do not grow, so they skip the limit and take any exponent.
    if (mpz_cmpabs_ui(Access::Get(base), 1) > 0 &&
        static_cast<double>(baseBits) * static_cast<double>(exponent) > MAXIMUM_POW_BITS) {
        engine::Log::Error("BigInteger: {} digits to the power {} is too large, giving 0", base.DigitCount(), exponent);
        return result;
    }
    mpz_pow_ui(Access::Get(result), Access::Get(base), exponent);
    return result;
}

std::string BigInteger::ToString() const {
    // sizeinbase may be one digit high; one more char for the sign and one for the terminator
    std::string text(mpz_sizeinbase(Access::Get(*this), 10) + 2, '\0');
    mpz_get_str(text.data(), 10, Access::Get(*this));
    // Cuts the text at GMP's terminator: -7 gets 1 + 2 chars, GMP fills them with "-7" and the
    // terminator, and 2 remain.
    text.resize(std::strlen(text.c_str()));
    return text;
}

int64_t BigInteger::ToInt64Clamped() const {
    if (mpz_fits_slong_p(Access::Get(*this)) != 0) {
        return mpz_get_si(Access::Get(*this));
    }
    // Zero always fits, so the sign here is 1 or -1 and names the limit that was passed.
    return Sign() > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

double BigInteger::ToDouble() const {
    // GMP leaves an out-of-range conversion to the platform; say what it gives
    if (mpz_sizeinbase(Access::Get(*this), 2) > static_cast<size_t>(std::numeric_limits<double>::max_exponent)) {
        // A value of more than 1024 bits is at least 2^1024 in size, beyond every finite double,
        // and is not zero, so the product is an infinity and not NaN.
        return Sign() * std::numeric_limits<double>::infinity();
    }
    return mpz_get_d(Access::Get(*this));
}

int64_t BigInteger::DigitCount() const {
    const mpz_srcptr self = Access::Get(*this);
    // One limb is counted without allocating. Zero has no limbs; mpz_getlimbn then gives 0, the
    // loop does not run and the answer is 1.
    if (mpz_size(self) <= 1) {
        mp_limb_t magnitude = mpz_getlimbn(self, 0);
        int64_t digits = 1;
        while (magnitude >= 10) {
            magnitude /= 10;
            ++digits;
        }
        return digits;
    }
    // For base 10 GMP answers exactly or one too many: compare with the smallest number of that length.
    const size_t estimate = mpz_sizeinbase(self, 10);
    mpz_t smallest;
    mpz_init(smallest);
    // With an estimate of 21 this is 10^20, the smallest number of 21 digits; anything below it in
    // size has 20.
    mpz_ui_pow_ui(smallest, 10, estimate - 1);
    const bool shorter = mpz_cmpabs(self, smallest) < 0;
    mpz_clear(smallest);
    return static_cast<int64_t>(shorter ? estimate - 1 : estimate);
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    mpz_add(Access::Get(*this), Access::Get(*this), Access::Get(other));
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(Access::Get(*this), Access::Get(*this), Access::Get(other));
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(Access::Get(*this), Access::Get(*this), Access::Get(other));
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.IsZero()) {
        engine::Log::Error("BigInteger: {} divided by zero, giving 0", ToString());
        // GMP raises a fatal error on a zero divisor, so the call must not be reached.
        mpz_set_ui(Access::Get(*this), 0);
        return *this;
    }
    mpz_tdiv_q(Access::Get(*this), Access::Get(*this), Access::Get(other));
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.IsZero()) {
        engine::Log::Error("BigInteger: remainder of {} by zero, giving 0", ToString());
        mpz_set_ui(Access::Get(*this), 0);
        return *this;
    }
    mpz_tdiv_r(Access::Get(*this), Access::Get(*this), Access::Get(other));
    return *this;
}

BigInteger& BigInteger::operator+=(int64_t other) {
    // The _ui calls take unsigned operands, so the sign picks the operation: adding -5 subtracts
    // 5.
    if (other >= 0) {
        mpz_add_ui(Access::Get(*this), Access::Get(*this), Magnitude(other));
    } else {
        mpz_sub_ui(Access::Get(*this), Access::Get(*this), Magnitude(other));
    }
    return *this;
}

BigInteger& BigInteger::operator-=(int64_t other) {
    if (other >= 0) {
        mpz_sub_ui(Access::Get(*this), Access::Get(*this), Magnitude(other));
    } else {
        mpz_add_ui(Access::Get(*this), Access::Get(*this), Magnitude(other));
    }
    return *this;
}

BigInteger& BigInteger::operator*=(int64_t other) {
    mpz_mul_si(Access::Get(*this), Access::Get(*this), other);
    return *this;
}

BigInteger& BigInteger::operator/=(int64_t other) {
    if (other == 0) {
        engine::Log::Error("BigInteger: {} divided by zero, giving 0", ToString());
        mpz_set_ui(Access::Get(*this), 0);
        return *this;
    }
    mpz_tdiv_q_ui(Access::Get(*this), Access::Get(*this), Magnitude(other));
    // The division used only the divisor's magnitude, so its sign is put back here: 7 / -2 gives
    // 3, then -3.
    if (other < 0) {
        mpz_neg(Access::Get(*this), Access::Get(*this));
    }
    return *this;
}

BigInteger& BigInteger::operator%=(int64_t other) {
    if (other == 0) {
        engine::Log::Error("BigInteger: remainder of {} by zero, giving 0", ToString());
        mpz_set_ui(Access::Get(*this), 0);
        return *this;
    }
    // the remainder keeps the sign of the dividend, whatever the divisor's sign
    mpz_tdiv_r_ui(Access::Get(*this), Access::Get(*this), Magnitude(other));
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) {
    return stream << value.ToString();
}

int BigInteger::Compare(const BigInteger& left, const BigInteger& right) {
    // mpz_cmp promises only the sign of its result, so it is reduced to -1, 0 or 1.
    const int order = mpz_cmp(Access::Get(left), Access::Get(right));
    return (order > 0) - (order < 0);
}

int BigInteger::Compare(const BigInteger& left, int64_t right) {
    const int order = mpz_cmp_si(Access::Get(left), right);
    return (order > 0) - (order < 0);
}
