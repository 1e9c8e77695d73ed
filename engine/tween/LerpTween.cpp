/*
 * Blends two rotations by spherical interpolation, falling back to a plain weighted sum when they
 * nearly coincide.
 */
#include "engine/tween/LerpTween.hpp"

#include <cmath>

namespace engine::tween {

Quat Interpolate(Quat a, Quat b, float t) {
    if (t == 1.0f) {
        return b;
    }
    if (t == 0.0f) {
        return a;
    }
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float sign = dot < 0.0f ? -1.0f : 1.0f;  // q and -q are one rotation: take the shorter way
    dot *= sign;
    float wa = 1.0f - t;
    float wb = t * sign;
    // Near a dot of 1 the angle's sine nears 0 and the divisions below lose precision; the linear
    // weights serve there, and normalising restores unit length.
    if (dot < 0.9995f) {
        const float angle = std::acos(dot);
        const float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s * sign;
    }
    Quat q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length > 1e-9f) {
        q = {q.x / length, q.y / length, q.z / length, q.w / length};
    }
    return q;
}

}  // namespace engine::tween
