#pragma once

#include <array>
#include <span>

#include "engine/Math.hpp"

namespace engine::camera {

// A camera at one moment, for one output size: what projects the world onto the screen and back.
class CameraView {
public:
    CameraView(Vec3 position, Quat rotation, float fieldOfView, float width, float height);
    static CameraView LookingAt(Vec3 focus, Vec3 offset, float fieldOfView, float width, float height);
    bool operator==(const CameraView&) const = default;

    // Pixels from the bottom left of the output; z is the depth in front of the eye (not above 0: behind).
    Vec3 WorldToScreenPoint(const Vec3& world) const {
        const Vec3 d = world - _position;
        const float z = Vec3::Dot(d, _forward);
        if (z <= 0.0f) {
            return {0.0f, 0.0f, z};
        }
        const float scale = _focal / z;
        return {_centre.x + Vec3::Dot(d, _right) * scale, _centre.y + Vec3::Dot(d, _up) * scale, z};
    }
    // WorldToScreenPoint of many points, given and returned as arrays of x, y and z so that several points go
    // through each step: the same sums in the same order as for one point.
    void WorldToScreenPoints(const std::array<std::span<const float>, 3>& world,
                             const std::array<std::span<float>, 3>& screen) const;
    // The world point at pixel (x, y) and depth z in front of the eye.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    float FocalPixels() const { return _focal; }  // pixels per world unit at depth 1
    const Vec3& Position() const { return _position; }
    const Vec3& Forward() const { return _forward; }
    const Vec3& Right() const { return _right; }
    const Vec3& Up() const { return _up; }
    float Width() const { return _centre.x * 2.0f; }
    float Height() const { return _centre.y * 2.0f; }

private:
    Vec3 _position;
    Vec3 _right;
    Vec3 _up;
    Vec3 _forward;
    Vec2 _centre;
    float _focal = 1.0f;
};

}  // namespace engine::camera
