/*
 * Blends a row of tinted texels over 32-bit pixels, two pixels at a time in 16-bit lanes. Row
 * picks the instantiation for the target's byte order, RowIn walks the pairs and pads an odd last
 * pixel, and Step does the arithmetic. The tint is laid out in lanes once per row, in the same
 * channel order as the target.
 */
#include "engine/render/TexelBlend.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine::render {
namespace {

// Two pixels, a 16-bit lane per channel: every product of two bytes fits a lane.
using Lanes = uint16_t __attribute__((vector_size(16)));
using Bytes8 = uint8_t __attribute__((vector_size(8)));
constexpr int PIXELS_PER_STEP = 2;

// x / 255 rounded down, exact for every x up to 255 * 255
Lanes Div255(Lanes x) {
    // The largest input still fits the lane: 65025 + 1 + 254 = 65280, which shifts to 255. The
    // added 1 makes exact multiples come out right: 255 gives 256 >> 8 = 1, while 254 gives 0.
    return (x + 1 + (x >> 8)) >> 8;
}

Lanes Load(const void* pixels) {
    Bytes8 bytes;
    // Copying the bytes lets the pixels start at any address, aligned for a vector or not.
    std::memcpy(&bytes, pixels, sizeof(bytes));
    return __builtin_convertvector(bytes, Lanes);
}

void Store(Lanes lanes, uint32_t* pixels) {
    const Bytes8 bytes = __builtin_convertvector(lanes, Bytes8);
    std::memcpy(pixels, &bytes, sizeof(bytes));
}

Lanes PerPixel(uint16_t c0, uint16_t c1, uint16_t c2, uint16_t c3) {
    return Lanes{c0, c1, c2, c3, c0, c1, c2, c3};
}

template <TexelBlend::Order ORDER>
struct Step {
    Lanes tint;
    Lanes fade;

    // Tint parts must stay within 0 to 255, or their products with a byte overflow a lane.
    explicit Step(const TexelBlend::Tint& t)
        : tint(ORDER == TexelBlend::Order::Abgr
                   ? PerPixel(static_cast<uint16_t>(t.r), static_cast<uint16_t>(t.g), static_cast<uint16_t>(t.b), 255)
                   : PerPixel(static_cast<uint16_t>(t.b), static_cast<uint16_t>(t.g), static_cast<uint16_t>(t.r), 255)),
          fade(PerPixel(static_cast<uint16_t>(t.a), static_cast<uint16_t>(t.a), static_cast<uint16_t>(t.a),
                        static_cast<uint16_t>(t.a))) {}

    void operator()(const uint8_t* texels, uint32_t* out) const {
        Lanes texel = Load(texels);
        if constexpr (ORDER != TexelBlend::Order::Abgr) {
            // Swaps red and blue in both pixels to match the target and the tint's lanes; alpha
            // stays fourth.
            texel = __builtin_shufflevector(texel, texel, 2, 1, 0, 3, 6, 5, 4, 7);
        }
        const Lanes alpha = __builtin_shufflevector(texel, texel, 3, 3, 3, 3, 7, 7, 7, 7);
        const Lanes a = Div255(alpha * fade);
        // the alpha lane weighs 255 by 255, which leaves a itself: a + keep * under / 255 as for the colours
        const Lanes source = Div255(Div255((texel | PerPixel(0, 0, 0, 255)) * tint) * a);
        // The sum never passes 255: source is at most a, and the rest at most 255 - a. With a =
        // 128, a tinted red of 200 over 50 gives 100 + 24 = 124.
        Lanes blended = source + Div255((255 - a) * Load(out));
        if constexpr (ORDER == TexelBlend::Order::Xrgb) {
            blended &= PerPixel(255, 255, 255, 0);
        }
        Store(blended, out);
    }
};

template <TexelBlend::Order ORDER>
void RowIn(const uint8_t* texels, uint32_t* out, int count, const TexelBlend::Tint& tint) {
    const Step<ORDER> step(tint);
    int i = 0;
    for (; i + PIXELS_PER_STEP <= count; i += PIXELS_PER_STEP) {
        step(texels + static_cast<std::ptrdiff_t>(i) * 4, out + i);
    }
    // A step reads and writes two whole pixels, so an odd last one goes through local buffers and
    // nothing beyond the row is touched. With count 5, the fifth pixel comes here.
    if (i < count) {
        const auto rest = static_cast<size_t>(count - i);
        uint8_t texelRest[PIXELS_PER_STEP * 4] = {};
        uint32_t outRest[PIXELS_PER_STEP] = {};
        std::copy_n(texels + static_cast<std::ptrdiff_t>(i) * 4, rest * 4, texelRest);
        std::copy_n(out + i, rest, outRest);
        step(texelRest, outRest);
        std::copy_n(outRest, rest, out + i);
    }
}

}  // namespace

void TexelBlend::Row(Order order, const uint8_t* texels, uint32_t* out, int count, const Tint& tint) {
    switch (order) {
        case Order::Abgr:
            RowIn<Order::Abgr>(texels, out, count, tint);
            break;
        case Order::Argb:
            RowIn<Order::Argb>(texels, out, count, tint);
            break;
        case Order::Xrgb:
            RowIn<Order::Xrgb>(texels, out, count, tint);
            break;
    }
}

}  // namespace engine::render
