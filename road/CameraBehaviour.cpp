#include "road/CameraBehaviour.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "framework/ASystem.hpp"
#include "framework/EventManager.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"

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
    isBusy = true;
    // a pan just before the map change would otherwise leave the automatic framing off for good
    _playerControlActive = false;
    _isManualZoom = false;
    StopRoutine(_returnToFollowRoutine);
    StopRoutine(_introRoutine);
    _panReturnTween.Kill();
    TweenFieldOfView(INTRO_FIELD_OF_VIEW, 0.5f);
    SubscribeRefresh();
    Refresh();
    _introRoutine = InvokeCallback(INTRO_SECONDS, [self = engine::Ref<CameraBehaviour>(this)] {
        if (self) {
            self->isBusy = false;
            self->Refresh();
        }
    });
    Place(DesiredFocus());
}

void CameraBehaviour::SubscribeRefresh() {
    ASystem* s = system();
    if (s == nullptr || !s->eventManager) {
        return;
    }
    // every map build comes here: one subscription, not one per map
    const engine::Handler<> handler = engine::Bind<&CameraBehaviour::Refresh>(this);
    s->eventManager->UnsubscribeFromEvent("onDriverChange", handler);
    s->eventManager->SubscribeToEvent("onDriverChange", handler);
}

float CameraBehaviour::AutomaticFieldOfView(int hearts) const {
    const float t =
        MAX_DRIVERS == MIN_DRIVERS
            ? 0.0f
            : std::clamp(static_cast<float>(hearts - MIN_DRIVERS) / static_cast<float>(MAX_DRIVERS - MIN_DRIVERS), 0.0f,
                         1.0f);
    return minFov + t * (maxFov - minFov);
}

float CameraBehaviour::ZoomTweenSeconds(float from, float to) {
    return std::min(std::abs(from - to) / 20.0f, 1.0f) * 1.5f + 0.5f;
}

float CameraBehaviour::ElasticClamp(float value, float min, float max, float range) {
    if (value > max) {
        return max + (1.0f - 1.0f / ((value - max) / range + 1.0f)) * range;
    }
    if (value < min) {
        return min - (1.0f - 1.0f / ((min - value) / range + 1.0f)) * range;
    }
    return value;
}

void CameraBehaviour::Refresh() {
    const ASystem* s = system();
    const DriverManager* drivers = s != nullptr && s->map ? s->map->driverManager.Get() : nullptr;
    const int n = drivers != nullptr ? drivers->GetDriverCount() : 0;
    _targetWeights.clear();
    for (int i = 0; i < n; ++i) {
        _targetWeights.push_back(n / (i + 1));
    }
    if (isBusy || _isManualZoom) {
        return;
    }
    const float target = AutomaticFieldOfView(n);
    TweenFieldOfView(target, ZoomTweenSeconds(fieldOfView, target));
}

void CameraBehaviour::TweenFieldOfView(float to, float seconds) {
    _zoomTween.Kill();
    _zoomTween =
        engine::tween::FloatFromTo(fieldOfView, to, seconds, [self = engine::Ref<CameraBehaviour>(this)](float v) {
            if (self) {
                self->fieldOfView = v;
            }
        });
}

void CameraBehaviour::EnterPlayerControl() {
    StopRoutine(_returnToFollowRoutine);
    if (!_playerControlActive) {
        const engine::Vec3 forward = GetTransform().GetRotation().Rotate(engine::Vec3::Forward());
        const engine::Vec3 right = GetTransform().GetRotation().Rotate({1.0f, 0.0f, 0.0f});
        const auto flat = [](engine::Vec3 v) {
            v.y = 0.0f;
            return v.Length() <= 0.00001f ? engine::Vec3{} : v.Normalized();
        };
        _panCamRight = flat(right);
        _panCamForward = flat(forward);
        _panReferenceDistance = forward.y < 0.0f ? GetTransform().GetPosition().y / -forward.y : offset.Length();
        _panAnchor = _focus;
        _manualZoomValue = fieldOfView;
        _playerControlActive = true;
    }
    _returnToFollowRoutine = InvokeCallback(RETURN_TO_FOLLOW_DELAY, [self = engine::Ref<CameraBehaviour>(this)] {
        if (self) {
            self->_playerControlActive = false;
            self->_isManualZoom = false;
            self->_returnToFollowRoutine = {};
        }
    });
}

void CameraBehaviour::Pan(engine::Vec2 screenDelta) {
    if (isBusy) {
        return;
    }
    _panReturnTween.Kill();
    EnterPlayerControl();
    const float height = std::max(static_cast<float>(engine::Screen::height()), 1.0f);
    const float aspect = static_cast<float>(engine::Screen::width()) / height;
    const float visible = 2.0f * _panReferenceDistance * std::tan(_manualZoomValue * 0.5f * engine::PI / 180.0f);
    const float u = visible / height;
    const engine::Vec3 m = -(_panCamRight * (screenDelta.x * u * aspect)) - _panCamForward * (screenDelta.y * u);
    const auto factor = [this](float value, float centre, float extent) {
        const float d = std::max(value - (centre + extent), (centre - extent) - value);
        return d > 0.0f ? 1.0f / (d / elasticRange + 1.0f) : 1.0f;
    };
    const float fx = factor(_panAnchor.x, mapBounds.center.x, mapBounds.extents.x);
    const float fz = factor(_panAnchor.z, mapBounds.center.z, mapBounds.extents.z);
    _panAnchor = _panAnchor + engine::Vec3{m.x * panSpeed * fx, m.y * panSpeed, m.z * panSpeed * fz};
}

void CameraBehaviour::EndPan() {
    const engine::Vec3 from = _panAnchor;
    const engine::Vec3 to{
        std::clamp(from.x, mapBounds.center.x - mapBounds.extents.x, mapBounds.center.x + mapBounds.extents.x), from.y,
        std::clamp(from.z, mapBounds.center.z - mapBounds.extents.z, mapBounds.center.z + mapBounds.extents.z)};
    const engine::Vec3 d = to - from;
    if (engine::Vec3::Dot(d, d) < 1e-10f) {
        return;
    }
    _panReturnTween.Kill();
    _panReturnTween = engine::tween::FloatFromTo(0.0f, 1.0f, PAN_RETURN_SECONDS,
                                                 [self = engine::Ref<CameraBehaviour>(this), from, to](float t) {
                                                     if (self) {
                                                         self->_panAnchor = engine::Vec3::Lerp(from, to, t);
                                                     }
                                                 });
    _panReturnTween.SetEase(engine::tween::Ease::OutQuad);
}

void CameraBehaviour::Zoom(float pinchDeltaPixels) {
    if (isBusy) {
        return;
    }
    EnterPlayerControl();
    _isManualZoom = true;
    _manualZoomValue = std::clamp(_manualZoomValue - 0.05f * pinchDeltaPixels, minZoom, maxZoom);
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
    if (_playerControlActive) {
        return _panAnchor;
    }
    if (_closeUp && engine::Time::time() < _closeUpUntil) {
        return _closeUp->GetPosition();
    }
    return FollowedFocus();
}

engine::Vec3 CameraBehaviour::FollowedFocus() const {
    return followed ? followed->GetPosition() : mapBounds.center;  // nothing to follow yet: the middle of the map
}

engine::Vec3 CameraBehaviour::GetPanOffset() const {
    return _playerControlActive ? _panAnchor - FollowedFocus() : engine::Vec3{};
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
    return View(GetTransform().GetPosition(), GetTransform().GetRotation(), CurrentZoomValue(), width, height);
}

CameraBehaviour::View CameraBehaviour::GetView() const {
    return GetView(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

engine::Vec3 CameraBehaviour::WorldToScreenPoint(const engine::Vec3& world) const {
    return GetView().WorldToScreenPoint(world);
}
