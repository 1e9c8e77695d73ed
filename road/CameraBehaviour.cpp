#include "road/CameraBehaviour.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"

CameraBehaviour::View::View(engine::Vec3 position, engine::Quat rotation, float fieldOfView, float width, float height)
    : _position(position),
      _right(rotation.Rotate({1.0f, 0.0f, 0.0f})),
      _up(rotation.Rotate(engine::Vec3::Up())),
      _forward(rotation.Rotate(engine::Vec3::Forward())),
      _centre{width * 0.5f, height * 0.5f} {
    const float halfAngle = std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * engine::PI / 180.0f;
    _focal = height * 0.5f / std::tan(halfAngle);
}

CameraBehaviour::View CameraBehaviour::View::LookingAt(engine::Vec3 focus, engine::Vec3 offset, float fieldOfView,
                                                       float width, float height) {
    return View(focus + offset, engine::Quat::LookRotation(-offset, engine::Vec3::Up()), fieldOfView, width, height);
}

void CameraBehaviour::OnCreate() {
    cam(this);
    Place(DesiredFocus());
}

void CameraBehaviour::Reset(const engine::Vec3& value) {
    offset = value;
    _paused = false;
    _snap = true;
    _closeUp = nullptr;
    Place(DesiredFocus());
}

void CameraBehaviour::FollowTarget(engine::Transform* target) {
    followed = target;
    _paused = false;
    if (_snap) {
        Place(DesiredFocus());
    }
}

void CameraBehaviour::FollowTargetDelay(engine::Transform* target, float delay) {
    _closeUp = target;
    _closeUpUntil = engine::Time::time() + static_cast<double>(std::max(delay, 0.0f));
    _paused = false;
}

void CameraBehaviour::Pause() {
    _paused = true;
}

engine::Vec3 CameraBehaviour::DesiredFocus() const {
    if (_closeUp && engine::Time::time() < _closeUpUntil) {
        return _closeUp->GetPosition();
    }
    if (followed) {
        return followed->GetPosition();
    }
    return mapBounds.center;  // nothing to follow yet: the middle of the map
}

void CameraBehaviour::Place(engine::Vec3 focus) {
    _focus = focus;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(focus + offset);
    transform.SetRotation(engine::Quat::LookRotation(-offset, engine::Vec3::Up()));
}

void CameraBehaviour::LateUpdate() {
    if (_paused) {
        return;
    }
    const engine::Vec3 desired = DesiredFocus();
    if (_snap) {
        _snap = false;
        Place(desired);
        return;
    }
    const float blend = 1.0f - std::exp(-FOLLOW_SHARPNESS * engine::Time::deltaTime());
    Place(engine::Vec3::Lerp(_focus, desired, blend));
}

CameraBehaviour::View CameraBehaviour::GetView(float width, float height) const {
    return View(GetTransform().GetPosition(), GetTransform().GetRotation(), fieldOfView, width, height);
}

CameraBehaviour::View CameraBehaviour::GetView() const {
    return GetView(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

engine::Vec3 CameraBehaviour::WorldToScreenPoint(const engine::Vec3& world) const {
    return GetView().WorldToScreenPoint(world);
}
