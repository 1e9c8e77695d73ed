#pragma once

#include <cstdint>

namespace engine::render {

// The blend SDL's software renderer gives a picture drawn with one tint over a 32-bit target, a row of pixels at
// a time and several pixels per step, with the very integer roundings of its one-pixel code: each channel
// weighed by the tint and by the texel's faded alpha, then laid over what is there.
class TexelBlend {
public:
    // The target byte orders drawn here, by where red, green, blue and alpha sit (Xrgb: no alpha, its byte 0).
    enum class Order { Abgr, Argb, Xrgb };
    struct Tint {
        uint32_t r = 255;
        uint32_t g = 255;
        uint32_t b = 255;
        uint32_t a = 255;  // the fade
    };

    // texels: count picture texels (red, green, blue, alpha bytes each) for out's count pixels, in order; a
    // clear texel leaves its pixel as it was, but for an Xrgb pixel's unused byte, which becomes zero.
    static void Row(Order order, const uint8_t* texels, uint32_t* out, int count, const Tint& tint);
};

}  // namespace engine::render
