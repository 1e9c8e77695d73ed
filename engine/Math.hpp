/*
 * Plain value types for vectors, rotations, colours and boxes, with the arithmetic that the world
 * and the interface share. Rotations are built from an angle and axis, from three angles or from a
 * viewing direction; they combine by multiplication and act on a vector through Quat::Rotate.
 * Near-zero lengths are tested before dividing, so normalising gives a zero vector and looking
 * along nothing gives the identity.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float PI = std::numbers::pi_v<float>;

// Small value types of the world and the interface; y is up in the world, and in the interface.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        const float l = Length();
        // A vector no longer than the cut-off has no usable direction and gives zero, so a caller
        // that needs a unit vector must handle that case.
        return l > 1e-9f ? *this / l : Vec3{};
    }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // t is not clamped: 0 gives a, 1 gives about b, and 1.5 goes half the distance past b.
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vec3 Forward() { return {0.0f, 0.0f, 1.0f}; }
};

struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr bool operator==(const Quat&) const = default;
    // The right-hand rotation is applied first: (a * b).Rotate(v) matches a.Rotate(b.Rotate(v))
    // for unit quaternions. Swapping the operands generally gives another rotation.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Expands q * v * conjugate(q) into two cross products; it holds for unit quaternions only.
    // For 90 degrees about y, u is (0, 0.707, 0) and w is 0.707: v = (0, 0, 1) gives t = (1.414,
    // 0, 0), then v + (1, 0, 0) + (0, 0, -1) = (1, 0, 0), so forward turns to the right.
    constexpr Vec3 Rotate(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    static Quat AngleAxis(float degrees, Vec3 axis) {
        // A quaternion holds half the angle, because Rotate applies it on both sides of the
        // vector.
        const float half = degrees * 0.5f * PI / 180.0f;
        const Vec3 a = axis.Normalized() * std::sin(half);
        return {a.x, a.y, a.z, std::cos(half)};
    }
    static Quat Euler(float xDegrees, float yDegrees, float zDegrees) {  // applied z, then x, then y
        return AngleAxis(yDegrees, {0, 1, 0}) * AngleAxis(xDegrees, {1, 0, 0}) * AngleAxis(zDegrees, {0, 0, 1});
    }
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
};

// A direction too short to normalise (or not a number) gives no rotation, and a forward along up turns about
// the world's right. A finite vector longer than the cut-off, divided by its length, measures 1 within a few
// roundings, so only a length that overflowed to infinity (its quotients read 0 or not a number) is measured
// again after the division.
inline Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const float forwardLength = forward.Length();
    // Written as a negated comparison so that a NaN length, which compares false with everything,
    // also returns here.
    if (!(forwardLength > 1e-9f)) {
        return {};
    }
    const Vec3 f = forward / forwardLength;
    if (std::isinf(forwardLength) && f.Length() < 0.5f) {
        return {};
    }
    const Vec3 across = Vec3::Cross(up, f);
    const float acrossLength = across.Length();
    // Stays the world's right when up and forward are parallel and their cross product has no
    // direction.
    Vec3 r{1, 0, 0};
    if (acrossLength > 1e-9f) {
        const Vec3 scaled = across / acrossLength;
        if (!std::isinf(acrossLength) || !(scaled.Length() < 0.5f)) {
            r = scaled;
        }
    }
    const Vec3 u = Vec3::Cross(f, r);
    // r, u and f are the columns of the rotation matrix, and the trace equals 4w² - 1. A positive
    // trace means w is above 0.5 and can be divided by; otherwise the branches start from the
    // largest of x, y and z, so s does not come near zero. Forward (1, 0, 0) has trace 1 and gives
    // (0, 0.707, 0, 0.707); forward (0, 0, -1) has trace -1, takes the y branch with s = 4 and
    // gives (0, 1, 0, 0).
    const float trace = r.x + u.y + f.z;
    Quat q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
}

// Colour with components 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color FromRgb(int rgb, float alpha = 1.0f) {
        // Red sits in the highest of the three bytes: 0xFF8000 gives 1, 128/255 (about 0.502) and
        // 0. Bits above the low 24 are ignored, so alpha comes only from its own argument.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle; in the interface, origin at the bottom left of the canvas.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

// Box by centre and half sizes.
struct Bounds {
    Vec3 center;
    Vec3 extents;
    constexpr bool operator==(const Bounds&) const = default;
};

constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine
