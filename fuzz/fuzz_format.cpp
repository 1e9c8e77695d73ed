// Number formatting and progress of any two big integers: short texts and fractions in [0, 1].
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/BigInteger.hpp"
#include "framework/Utilities.hpp"
#include "fuzz/FuzzMain.hpp"

namespace {
// The input's digits as a number, its first byte choosing the sign, so every input is a big integer.
BigInteger Number(std::string_view bytes) {
    std::string digits = bytes.empty() || (static_cast<unsigned char>(bytes.front()) & 1) == 0 ? "" : "-";
    for (const char c : bytes) {
        digits += static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    }
    const std::optional<BigInteger> value = BigInteger::Parse(digits.empty() || digits == "-" ? "0" : digits);
    return value ? *value : BigInteger();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const size_t half = text.size() / 2;
    const BigInteger value = Number(text.substr(0, half));
    const BigInteger required = Number(text.substr(half));
    static_cast<void>(Utilities::ConvertUnit(value));
    const float percent = Utilities::GetPercent(value, required);
    if (!(percent >= 0.0f && percent <= 1.0f)) {
        std::abort();
    }
    return 0;
}
