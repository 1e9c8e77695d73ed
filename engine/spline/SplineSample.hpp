#pragma once

#include "engine/Math.hpp"

namespace engine::spline {

// Where a path is at one percent and how it is oriented there: forward along the path, up the world's up
// made orthogonal to forward, right perpendicular to both (x right, y up, z forward as in the world).
struct SplineSample {
    Vec3 position;
    Vec3 forward = Vec3::Forward();
    Vec3 up = Vec3::Up();
    Vec3 right = {1.0f, 0.0f, 0.0f};
    double percent = 0.0;  // 0..1 along the loop, by arc length
};

// What orienting an object along a path needs of a sample: its position, forward and up, the same values as
// the sample's, without the right that an orientation works out for itself.
struct SplinePlacement {
    Vec3 position;
    Vec3 forward = Vec3::Forward();
    Vec3 up = Vec3::Up();
};

}  // namespace engine::spline
