#pragma once

#include "engine/Math.hpp"

namespace engine::camera {

// What a lens shows: the vertical angle of view.
struct Lens {
    float fieldOfView = 60.0f;  // degrees
    bool operator==(const Lens&) const = default;
};

// Where a camera stands, where it looks and through which lens: what the driver blends.
struct CameraState {
    Vec3 position;
    Quat rotation;
    Lens lens;

    // `t` 0 gives `from`, 1 gives `to`; the rotation turns the shorter way.
    static CameraState Blend(const CameraState& from, const CameraState& to, float t);
};

}  // namespace engine::camera
