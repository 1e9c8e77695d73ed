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
    const float halfAngle = std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * PI / 180.0f;
    _focal = height * 0.5f / std::tan(halfAngle);
}

CameraView CameraView::LookingAt(Vec3 focus, Vec3 offset, float fieldOfView, float width, float height) {
    return CameraView(focus + offset, Quat::LookRotation(-offset, Vec3::Up()), fieldOfView, width, height);
}

void CameraView::WorldToScreenPoints(const std::array<std::span<const float>, 3>& world,
                                     const std::array<std::span<float>, 3>& screen) const {
    using Floats = float __attribute__((vector_size(16)));
    using Mask = int32_t __attribute__((vector_size(16)));
    constexpr size_t LANES = sizeof(Floats) / sizeof(float);
    const size_t count = std::min(
        {world[0].size(), world[1].size(), world[2].size(), screen[0].size(), screen[1].size(), screen[2].size()});
    const auto load = [](const std::span<const float>& from, size_t at) {
        Floats lanes;
        std::memcpy(&lanes, from.data() + at, sizeof(lanes));
        return lanes;
    };
    const auto store = [](const std::span<float>& to, size_t at, const Floats& lanes) {
        std::memcpy(to.data() + at, &lanes, sizeof(lanes));
    };
    size_t i = 0;
    for (; i + LANES <= count; i += LANES) {
        const Floats dx = load(world[0], i) - _position.x;
        const Floats dy = load(world[1], i) - _position.y;
        const Floats dz = load(world[2], i) - _position.z;
        const Floats z = dx * _forward.x + dy * _forward.y + dz * _forward.z;
        const Floats scale = _focal / z;
        const Floats x = _centre.x + (dx * _right.x + dy * _right.y + dz * _right.z) * scale;
        const Floats y = _centre.y + (dx * _up.x + dy * _up.y + dz * _up.z) * scale;
        const Mask inFront = z > 0.0f;  // behind the eye: 0, 0, z
        store(screen[0], i, std::bit_cast<Floats>(std::bit_cast<Mask>(x) & inFront));
        store(screen[1], i, std::bit_cast<Floats>(std::bit_cast<Mask>(y) & inFront));
        store(screen[2], i, z);
    }
    for (; i < count; ++i) {
        const Vec3 point = WorldToScreenPoint({world[0][i], world[1][i], world[2][i]});
        screen[0][i] = point.x;
        screen[1][i] = point.y;
        screen[2][i] = point.z;
    }
}

Vec3 CameraView::ScreenToWorldPoint(const Vec3& screen) const {
    const float perPixel = screen.z / _focal;
    return _position + _forward * screen.z + _right * ((screen.x - _centre.x) * perPixel) +
           _up * ((screen.y - _centre.y) * perPixel);
}

}  // namespace engine::camera
