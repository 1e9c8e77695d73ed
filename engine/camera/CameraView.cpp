/*
 * Projects world points to pixels and back for one fixed eye, rotation and output size. The
 * constructor turns the rotation into three axes and the angle of view into a focal length in
 * pixels, and the projections work from those values alone. Batches go through in vector blocks,
 * and what is left over goes through the single-point function in the header, so both paths have
 * to keep the same formula and the same result for points behind the eye.
 */
#include "engine/camera/CameraView.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine::camera {

CameraView::CameraView(Vec3 position, Quat rotation, float fieldOfView, float width, float height)
    : _position(position),
      _right(rotation.Rotate({1.0f, 0.0f, 0.0f})),
      _up(rotation.Rotate(Vec3::Up())),
      _forward(rotation.Rotate(Vec3::Forward())),
      _centre{width * 0.5f, height * 0.5f} {
    // The clamp keeps the half angle between 0.5 and 89.5 degrees, where the tangent is above 0
    // and finite. A height of 1080 at 60 degrees gives 540 / tan(30°), about 935 pixels.
    const float halfAngle = std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * PI / 180.0f;
    _focal = height * 0.5f / std::tan(halfAngle);
}

// The eye stands at the focus plus the offset, so looking along the negated offset points it back
// at the focus.
CameraView CameraView::LookingAt(Vec3 focus, Vec3 offset, float fieldOfView, float width, float height) {
    return CameraView(focus + offset, Quat::LookRotation(-offset, Vec3::Up()), fieldOfView, width, height);
}

void CameraView::WorldToScreenPoints(const std::array<std::span<const float>, 3>& world,
                                     const std::array<std::span<float>, 3>& screen) const {
    using Floats = float __attribute__((vector_size(16)));
    using Mask = int32_t __attribute__((vector_size(16)));
    constexpr size_t LANES = sizeof(Floats) / sizeof(float);
    // The shortest of the six arrays sets the count; elements past it are neither read nor
    // written.
    const size_t count = std::min(
        {world[0].size(), world[1].size(), world[2].size(), screen[0].size(), screen[1].size(), screen[2].size()});
    // the camera's values spread over the lanes and the arrays' starts taken once: as far as the compiler
    // knows, the stores below could reach this view or the spans, so it would read them again at every step
    const auto spread = [](float value) { return Floats{value, value, value, value}; };
    const Floats px = spread(_position.x), py = spread(_position.y), pz = spread(_position.z);
    const Floats fx = spread(_forward.x), fy = spread(_forward.y), fz = spread(_forward.z);
    const Floats rx = spread(_right.x), ry = spread(_right.y), rz = spread(_right.z);
    const Floats ux = spread(_up.x), uy = spread(_up.y), uz = spread(_up.z);
    const Floats cx = spread(_centre.x), cy = spread(_centre.y), focal = spread(_focal);
    const std::array<const float*, 3> from{world[0].data(), world[1].data(), world[2].data()};
    const std::array<float*, 3> to{screen[0].data(), screen[1].data(), screen[2].data()};
    // Copying through memcpy lets a block start at any float, with no need for 16-byte alignment.
    const auto load = [](const float* at) {
        Floats lanes;
        std::memcpy(&lanes, at, sizeof(lanes));
        return lanes;
    };
    const auto store = [](float* at, const Floats& lanes) { std::memcpy(at, &lanes, sizeof(lanes)); };
    size_t i = 0;
    // Ten points make two blocks of four and leave two for the loop below.
    for (; i + LANES <= count; i += LANES) {
        const Floats dx = load(from[0] + i) - px;
        const Floats dy = load(from[1] + i) - py;
        const Floats dz = load(from[2] + i) - pz;
        const Floats z = dx * fx + dy * fy + dz * fz;
        // Lanes with z at or below 0 are divided as well, and may hold infinity or NaN until the
        // mask clears them.
        const Floats scale = focal / z;
        const Floats x = cx + (dx * rx + dy * ry + dz * rz) * scale;
        const Floats y = cy + (dx * ux + dy * uy + dz * uz) * scale;
        // The comparison gives all bits set or none in each lane, so the AND below keeps a value
        // whole or turns it into 0. This takes the place of the single-point function's early
        // return, since lanes cannot branch apart.
        const Mask inFront = z > 0.0f;  // behind the eye: 0, 0, z
        store(to[0] + i, std::bit_cast<Floats>(std::bit_cast<Mask>(x) & inFront));
        store(to[1] + i, std::bit_cast<Floats>(std::bit_cast<Mask>(y) & inFront));
        store(to[2] + i, z);
    }
    for (; i < count; ++i) {
        const Vec3 point = WorldToScreenPoint({world[0][i], world[1][i], world[2][i]});
        screen[0][i] = point.x;
        screen[1][i] = point.y;
        screen[2][i] = point.z;
    }
}

Vec3 CameraView::ScreenToWorldPoint(const Vec3& screen) const {
    // World units covered by one pixel at that depth: with a focal length of 500 and z = 10 it is
    // 0.02, so a pixel 100 right of the centre lies 2 units to the right.
    const float perPixel = screen.z / _focal;
    return _position + _forward * screen.z + _right * ((screen.x - _centre.x) * perPixel) +
           _up * ((screen.y - _centre.y) * perPixel);
}

}  // namespace engine::camera
