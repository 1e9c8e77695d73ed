#include "road/CameraBehaviour.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"

namespace {
constexpr float PI = 3.14159265358979f;

engine::Quat Conjugate(const engine::Quat& q) {
    return {-q.x, -q.y, -q.z, q.w};
}
}  // namespace

engine::Vec3 CameraBehaviour::View::WorldToScreenPoint(const engine::Vec3& world) const {
    const engine::Vec3 local = Conjugate(rotation).Rotate(world - position);
    if (local.z <= 0.0f) {
        return {0.0f, 0.0f, local.z};
    }
    const float focal = FocalPixels();
    return {width * 0.5f + local.x * focal / local.z, height * 0.5f + local.y * focal / local.z, local.z};
}

float CameraBehaviour::View::FocalPixels() const {
    const float halfAngle = std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * PI / 180.0f;
    return height * 0.5f / std::tan(halfAngle);
}

CameraBehaviour::View CameraBehaviour::View::LookingAt(engine::Vec3 focus, engine::Vec3 offset, float fieldOfView,
                                                       float width, float height) {
    View view;
    view.position = focus + offset;
    view.rotation = engine::Quat::LookRotation(-offset, engine::Vec3::Up());
    view.fieldOfView = fieldOfView;
    view.width = width;
    view.height = height;
    return view;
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
    View view;
    view.position = GetTransform().GetPosition();
    view.rotation = GetTransform().GetRotation();
    view.fieldOfView = fieldOfView;
    view.width = width;
    view.height = height;
    return view;
}

CameraBehaviour::View CameraBehaviour::GetView() const {
    return GetView(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

engine::Vec3 CameraBehaviour::WorldToScreenPoint(const engine::Vec3& world) const {
    return GetView().WorldToScreenPoint(world);
}
