#include "engine/camera/CameraView.hpp"

#include <algorithm>
#include <cmath>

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

Vec3 CameraView::ScreenToWorldPoint(const Vec3& screen) const {
    const float perPixel = screen.z / _focal;
    return _position + _forward * screen.z + _right * ((screen.x - _centre.x) * perPixel) +
           _up * ((screen.y - _centre.y) * perPixel);
}

}  // namespace engine::camera
