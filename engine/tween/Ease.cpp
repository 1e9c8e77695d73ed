/*
 * Turns linear progress into eased progress with closed formulas: Evaluate settles both ends
 * first, then picks a curve by ease, with the bounce in its own helper.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>

#include "engine/Math.hpp"

namespace engine::tween {
namespace {

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    // Each later arc is the same parabola, shifted to its own centre and raised so that it reaches
    // 1 where arcs meet. For t = 0.5, t becomes about -0.045 and the result about 0.766.
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    // The elastic formula alone would give about 1.0005 at t = 1.
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            const float u = t - 1.0f;
            return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
        }
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * PI / 3.0f)) + 1.0f;
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace engine::tween
