#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine::render {

// Divisions by a fixed divisor of a numerator that grows by a fixed step, as software drawing walks a triangle:
// the quotient and remainder are carried from pixel to pixel, or row to row, instead of dividing each time.

inline int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    const int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// n / d rounded down for an n that moves by a fixed step from pixel to pixel (or row to row): quotient and
// remainder are carried along, so a step costs an add and a compare rather than a division.
struct Stepper {
    int64_t quotient = 0;
    int64_t remainder = 0;
    int64_t stepQuotient = 0;
    int64_t stepRemainder = 0;
    int64_t divisor = 1;

    // Once per triangle: 0 < d < 2^32 (a triangle's doubled area, an edge's step).
    void SetStep(int64_t step, int64_t d) {
        divisor = d;
        stepQuotient = FloorDiv(step, d);
        stepRemainder = step - stepQuotient * d;
    }
    // Once per row, at its first pixel, where n >= 0 as everywhere inside a triangle: a 32-bit division where n
    // allows, which costs a fraction of a 64-bit one.
    void Place(int64_t n) {
        if (n <= std::numeric_limits<uint32_t>::max()) {
            quotient = static_cast<uint32_t>(n) / static_cast<uint32_t>(divisor);
        } else {
            quotient = n / divisor;
        }
        remainder = n - quotient * divisor;
    }
    // Anywhere, n below 0 too: from there on the quotient stays n / d rounded down.
    void PlaceFloor(int64_t n) {
        quotient = FloorDiv(n, divisor);
        remainder = n - quotient * divisor;
    }
    void Next() {  // without a branch: where the carry falls is as good as random
        remainder += stepRemainder;
        const int64_t carry = remainder >= divisor ? 1 : 0;
        remainder -= divisor & -carry;
        quotient += stepQuotient + carry;
    }
    uint32_t Value() const { return static_cast<uint32_t>(quotient); }
    int64_t Numerator() const { return quotient * divisor + remainder; }
    int64_t StepNumerator() const { return stepQuotient * divisor + stepRemainder; }
};

inline int64_t CeilDiv(int64_t n, int64_t d) {  // d > 0
    return -FloorDiv(-n, d);
}

// Where one edge bounds each row, carried from row to row.
struct RowBound {
    enum class Side { First, End, Whole };  // the edge bounds the row's first pixel, its end, or all or nothing
    Side side = Side::Whole;
    Stepper bound;  // the edge's value on the row over its step along the row, rounded down

    // value: the edge at the row's first pixel centre, plus its bias; it grows by pixelStep from pixel to pixel
    // and by rowStep from row to row. A pixel is inside while value + x * pixelStep >= 0.
    void Start(int64_t value, int64_t pixelStep, int64_t rowStep) {
        side = pixelStep > 0 ? Side::First : pixelStep < 0 ? Side::End : Side::Whole;
        bound.SetStep(rowStep, pixelStep == 0 ? 1 : pixelStep > 0 ? pixelStep : -pixelStep);
        bound.PlaceFloor(value);
    }
    void Narrow(std::pair<int32_t, int32_t>& span) const {
        const int64_t q = bound.quotient;
        switch (side) {
            case Side::First:
                span.first = static_cast<int32_t>(std::max<int64_t>(span.first, -q));
                break;
            case Side::End:
                span.second = static_cast<int32_t>(std::min<int64_t>(span.second, std::max<int64_t>(q + 1, 0)));
                break;
            case Side::Whole:
                span.second = q < 0 ? 0 : span.second;
                break;
        }
    }
    void NextRow() { bound.Next(); }
};

}  // namespace engine::render
