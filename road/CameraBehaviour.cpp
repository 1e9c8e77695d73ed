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
    // a hand framing of the old map means nothing on the new one
    _panOffset = {};
    _panning = false;
    fieldOfView = DEFAULT_FIELD_OF_VIEW;
    Place(DesiredFocus());
}

void CameraBehaviour::Pan(engine::Vec2 screenDelta) {
    const View view = GetView();
    const float unitsPerPixel = offset.Length() / std::max(view.FocalPixels(), 1.0f);
    engine::Vec3 right = view.Right();
    engine::Vec3 ahead = view.Forward();
    right.y = 0.0f;
    ahead.y = 0.0f;
    // the ground under the finger follows it, so the framing moves the other way
    const engine::Vec3 move = (right.Normalized() * screenDelta.x + ahead.Normalized() * screenDelta.y) * -unitsPerPixel;
    const engine::Vec3 base = FollowedFocus();
    engine::Vec3 wanted = base + _panOffset + move;
    const engine::Vec3 low = mapBounds.center - mapBounds.extents;
    const engine::Vec3 high = mapBounds.center + mapBounds.extents;
    wanted.x = std::clamp(wanted.x, low.x, high.x);
    wanted.z = std::clamp(wanted.z, low.z, high.z);
    _panOffset = {wanted.x - base.x, 0.0f, wanted.z - base.z};
    _panning = true;
    _lastPanTime = engine::Time::time();
}

void CameraBehaviour::EndPan() {
    _panning = false;
    _lastPanTime = engine::Time::time();
}

void CameraBehaviour::Zoom(float delta) {
    fieldOfView = std::clamp(fieldOfView - delta * ZOOM_DEGREES_PER_STEP, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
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
    return FollowedFocus() + _panOffset;
}

engine::Vec3 CameraBehaviour::FollowedFocus() const {
    return followed ? followed->GetPosition() : mapBounds.center;  // nothing to follow yet: the middle of the map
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
    if (!_panning && _panOffset != engine::Vec3{} &&
        engine::Time::time() - _lastPanTime >= static_cast<double>(RETURN_TO_FOLLOW_DELAY)) {
        _panOffset = {};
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
