/*
 * Chooses the live virtual camera by giving one of them priority 1 and the others 0, while the
 * brain carries the change to the screen. A map change enters at Reset, which runs the
 * introduction and then hands over to the follow camera; while isBusy is set, Pan and Zoom return
 * at once and Refresh leaves the field of view alone. Touch input passes through
 * EnterPlayerControl, which copies the follow camera's pose to the pan camera. Delayed work is
 * kept in routine and tween handles, stopped before a successor starts, so that a stale callback
 * can't raise a camera out of turn.
 */
#include "road/CameraBehaviour.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/camera/CameraBrain.hpp"
#include "engine/camera/CameraNoise.hpp"
#include "engine/camera/TargetGroup.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "engine/tween/Tweens.hpp"
#include "framework/ASystem.hpp"
#include "framework/EventManager.hpp"
#include "road/Driver.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"

namespace {
using engine::camera::VirtualCamera;

void SetCameraEnabled(const engine::Ref<VirtualCamera>& camera, bool enabled) {
    if (camera) {
        camera->SetEnabled(enabled);
    }
}
}  // namespace

void CameraBehaviour::OnCreate() { cam(this); }

void CameraBehaviour::Start() {
    if (followCam) {
        _noise = followCam->noise;
    }
}

// The wide view is left out because StartIntroFlight adds the offset to its position itself.
// Writing followOffset here also replaces a distance set earlier through ChangeCameraDistance.
void CameraBehaviour::SetOffsets() {
    for (const engine::Ref<VirtualCamera>& camera : {followCam, detailsCamera, panCam}) {
        if (camera) {
            camera->followOffset = offset;
        }
    }
}

void CameraBehaviour::ClearPriorities() {
    for (const engine::Ref<VirtualCamera>& camera : {followCam, wideViewCamera, detailsCamera, panCam}) {
        if (camera) {
            camera->priority = 0;
        }
    }
}

// Clearing first keeps two cameras from tying at priority 1. A null camera leaves them all at 0.
void CameraBehaviour::Raise(const engine::Ref<VirtualCamera>& camera) {
    ClearPriorities();
    if (camera) {
        camera->priority = 1;
    }
}

void CameraBehaviour::SetBrainEnabled(bool enabled) {
    if (brain) {
        brain->SetEnabled(enabled);
    }
}

void CameraBehaviour::Reset(const engine::Vec3& value) {
    offset = value;
    SetOffsets();
    // Set before the Refresh below, which then only refills the target group and starts no zoom.
    // The group has to be current by the time StartIntroFlight snaps the follow camera to its
    // target.
    isBusy = true;
    // a pan just before the map change would otherwise leave the automatic framing off for good
    _playerControlActive = false;
    _isManualZoom = false;
    // A callback left over from the old map would raise the follow camera in the middle of the new
    // introduction.
    StopRoutine(_returnToFollowRoutine);
    StopRoutine(_introRoutine);
    StopRoutine(_closeUpRoutine);
    _panReturnTween.Kill();
    SubscribeRefresh();
    Refresh();
    _resetFrame = engine::Time::frameCount();
    StartIntroFlight();
    // The flight takes 1 s and its zoom 0.5 s, so the wide view rests on the overview for about
    // the second half of these 2 s.
    _introRoutine = InvokeCallback(INTRO_SECONDS, [self = engine::Ref<CameraBehaviour>(this)] {
        if (!self) {
            return;
        }
        self->Raise(self->followCam);
        SetCameraEnabled(self->followCam, true);
        // Has to be cleared before Refresh, which returns ahead of its zoom tween while the flag
        // is set. That call starts the map's first automatic zoom.
        self->isBusy = false;
        self->Refresh();
    });
}

// The wide view starts where the follow view frames and flies to the map's overview; the new map shows at
// once, not blended from the old one.
void CameraBehaviour::StartIntroFlight() {
    SetCameraEnabled(followCam, true);
    if (followCam && followCam->follow) {
        // The pose is copied to the wide view a few lines down, so it must be the final one and
        // not a point on the way there.
        followCam->SnapToTarget();
    } else if (followCam) {
        // nothing to follow yet: the middle of the map
        followCam->GetTransform().SetPosition(mapBounds.center + offset);
        // The eye stands at centre + offset, so -offset points back at the centre: the default (0,
        // 7, -12) looks along (0, -7, 12).
        followCam->GetTransform().SetRotation(engine::Quat::LookRotation(-offset, engine::Vec3::Up()));
    }
    if (wideViewCamera && followCam) {
        // FollowTarget can run this a second time in the frame of a Reset; two pairs of tweens
        // would then move the same camera.
        _introFlight.Kill();
        _introZoom.Kill();
        engine::Transform& wide = wideViewCamera->GetTransform();
        wide.SetPosition(followCam->GetTransform().GetPosition());
        wide.SetRotation(followCam->GetTransform().GetRotation());
        wideViewCamera->lens = followCam->lens;
        _introFlight = engine::tween::MoveTo(&wide, mapBounds.center + offset, INTRO_FLIGHT_SECONDS);
        _introZoom = engine::tween::FloatFromTo(
            followCam->lens.fieldOfView, INTRO_FIELD_OF_VIEW, INTRO_ZOOM_SECONDS,
            [wideView = wideViewCamera](float v) {
                if (wideView) {
                    wideView->lens.fieldOfView = v;
                }
            });
    }
    Raise(wideViewCamera);
    SetCameraEnabled(wideViewCamera, true);
    // The follow camera was needed only for its pose. The introduction's callback in Reset enables
    // it again.
    SetCameraEnabled(followCam, false);
    SetBrainEnabled(true);
    if (brain) {
        // The cut is asked for before the zero-length update, so that update takes the wide view's
        // pose without a blend.
        brain->Cut();
        brain->UpdateNow(0.0f);
    }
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

// Linear between the two heart counts and clamped outside them. With the default limits 1 heart
// gives 40 degrees, 4 hearts give 40 + 3/15 * 40 = 48, and 16 or more give 80; no hearts reads
// like one.
float CameraBehaviour::AutomaticFieldOfView(int hearts) const {
    const float t =
        MAX_DRIVERS == MIN_DRIVERS
            ? 0.0f
            : std::clamp(static_cast<float>(hearts - MIN_DRIVERS) / static_cast<float>(MAX_DRIVERS - MIN_DRIVERS), 0.0f,
                         1.0f);
    return minFov + t * (maxFov - minFov);
}

// Grows with the size of the change up to 20 degrees, then stays level: 50 to 60 takes 0.5 * 1.5 +
// 0.5 = 1.25 s, 40 to 80 takes the longest time, 2 s.
float CameraBehaviour::ZoomTweenSeconds(float from, float to) {
    return std::min(std::abs(from - to) / 20.0f, 1.0f) * 1.5f + 0.5f;
}

// With max 10 and range 5, a value of 15 gives 10 + (1 - 1/2) * 5 = 12.5 and 25 gives 13.75,
// closing in on 15. The curve meets the plain value at the edge, so nothing jumps there.
float CameraBehaviour::ElasticClamp(float value, float min, float max, float range) {
    if (value > max) {
        return max + (1.0f - 1.0f / ((value - max) / range + 1.0f)) * range;
    }
    if (value < min) {
        return min - (1.0f - 1.0f / ((min - value) / range + 1.0f)) * range;
    }
    return value;
}

// Runs on each "onDriverChange" and from Reset. The weights and the target group are brought up to
// date in every state; only the zoom depends on who controls the view.
void CameraBehaviour::Refresh() {
    const ASystem* s = system();
    const DriverManager* drivers = s != nullptr && s->map ? s->map->driverManager.Get() : nullptr;
    const int n = drivers != nullptr ? drivers->GetDriverCount() : 0;
    _targetWeights.clear();
    for (int i = 0; i < n; ++i) {
        // Integer division pulls the framing towards the head: 5 hearts weigh 5, 2, 1, 1, 1. The
        // last weight is n / n = 1, so no heart drops to zero.
        _targetWeights.push_back(n / (i + 1));
    }
    if (targetGroup && drivers != nullptr) {
        std::vector<engine::camera::TargetGroup::Target>& targets = targetGroup->targets;
        targets.clear();
        const auto& hearts = drivers->GetDrivers();
        // The count and the list come from separate calls, so both lengths bound the loop. A null
        // heart is skipped without shifting the weights of those behind it.
        for (size_t i = 0; i < hearts.size() && i < _targetWeights.size(); ++i) {
            if (hearts[i]) {
                targets.push_back({&hearts[i]->GetTransform(), static_cast<float>(_targetWeights[i]), 0.0f});
            }
        }
        targetGroup->UpdateTransform();
    }
    // During the introduction the wide view is live, and after a pinch the zoom belongs to the
    // player until control ends.
    if (isBusy || _isManualZoom) {
        return;
    }
    const float target = AutomaticFieldOfView(n);
    TweenFieldOfView(target, ZoomTweenSeconds(CurrentZoomValue(), target));
}

void CameraBehaviour::TweenFieldOfView(float to, float seconds) {
    _zoomTween.Kill();
    if (!followCam) {
        return;
    }
    _zoomTween = engine::tween::FloatFromTo(CurrentZoomValue(), to, seconds, [follow = followCam](float v) {
        if (follow) {
            follow->lens.fieldOfView = v;
        }
    });
}

// The first call of a gesture takes over the follow camera's pose, so the change to the pan camera
// doesn't move the picture. Later calls only restart the countdown to the follow camera.
void CameraBehaviour::EnterPlayerControl() {
    StopRoutine(_returnToFollowRoutine);
    if (!_playerControlActive && followCam) {
        const engine::Transform& follow = followCam->GetTransform();
        const engine::Vec3 forward = follow.Forward();
        // Drops the height and restores length 1, so a drag runs along the ground at a rate that
        // doesn't depend on the tilt. A vector pointing straight up or down becomes zero instead
        // of being normalised.
        const auto flat = [](engine::Vec3 v) {
            v.y = 0.0f;
            return v.Length() <= 0.00001f ? engine::Vec3{} : v.Normalized();
        };
        _panCamRight = flat(follow.Right());
        _panCamForward = flat(forward);
        // The distance along the line of sight to the ground at y = 0: a height of 7 with
        // forward.y = -0.5 gives 14. A camera that doesn't look down never meets the ground, so
        // the offset's length stands in.
        _panReferenceDistance = forward.y < 0.0f ? follow.GetPosition().y / -forward.y : offset.Length();
        // The reverse of eye = framed point + offset: an eye at (3, 7, -12) with the default
        // offset puts the anchor at (3, 0, 0).
        MoveAnchor(follow.GetPosition() - offset);
        // Read while _playerControlActive is still false, so CurrentZoomValue returns the follow
        // lens and not the pan lens about to be overwritten.
        _manualZoomValue = CurrentZoomValue();
        if (panCam) {
            panCam->GetTransform().SetPosition(follow.GetPosition());
            panCam->GetTransform().SetRotation(follow.GetRotation());
            panCam->lens.fieldOfView = _manualZoomValue;
            panCam->follow = panView ? panView : panAnchor;
            panCam->lookAt = panCam->follow;
        }
        Raise(panCam);
        _playerControlActive = true;
    }
    _returnToFollowRoutine = InvokeCallback(RETURN_TO_FOLLOW_DELAY, [self = engine::Ref<CameraBehaviour>(this)] {
        if (self) {
            self->_playerControlActive = false;
            self->_isManualZoom = false;
            self->_returnToFollowRoutine = {};
            self->Raise(self->followCam);
        }
    });
}

// The anchor keeps the unbent position because Pan and EndPan read it back; only the view is held
// near the bounds. Bending the anchor too would apply the curve again at every step.
void CameraBehaviour::MoveAnchor(engine::Vec3 position) {
    if (panAnchor) {
        panAnchor->SetPosition(position);
    }
    // the view goes past the edge by less and less, never more than the elastic range
    if (panView) {
        const engine::Vec3 low = mapBounds.center - mapBounds.extents;
        const engine::Vec3 high = mapBounds.center + mapBounds.extents;
        panView->SetPosition({ElasticClamp(position.x, low.x, high.x, elasticRange), position.y,
                              ElasticClamp(position.z, low.z, high.z, elasticRange)});
    }
}

void CameraBehaviour::Pan(engine::Vec2 screenDelta) {
    if (isBusy) {
        return;
    }
    // A running return would pull the anchor back against the finger.
    _panReturnTween.Kill();
    EnterPlayerControl();
    const float height = std::max(static_cast<float>(engine::Screen::height()), 1.0f);
    const float aspect = mainCam ? mainCam->Aspect() : static_cast<float>(engine::Screen::width()) / height;
    // The height of the view at the reference distance: 14 units away at 60 degrees it is 2 * 14 *
    // tan(30) = 16.2 world units.
    const float visible = 2.0f * _panReferenceDistance * std::tan(_manualZoomValue * 0.5f * engine::PI / 180.0f);
    const float u = visible / height;
    // The signs are negative so that the ground goes with the finger: a drag to the right moves
    // the anchor left.
    const engine::Vec3 m = -(_panCamRight * (screenDelta.x * u * aspect)) - _panCamForward * (screenDelta.y * u);
    // Full speed inside the bounds, less and less outside: 5 units past an edge with elasticRange
    // 5 gives 1 / (5/5 + 1) = 0.5. Each axis is slowed on its own.
    const auto factor = [this](float value, float centre, float extent) {
        const float d = std::max(value - (centre + extent), (centre - extent) - value);
        return d > 0.0f ? 1.0f / (d / elasticRange + 1.0f) : 1.0f;
    };
    const engine::Vec3 anchor = PanAnchor();
    const float fx = factor(anchor.x, mapBounds.center.x, mapBounds.extents.x);
    const float fz = factor(anchor.z, mapBounds.center.z, mapBounds.extents.z);
    MoveAnchor(anchor + engine::Vec3{m.x * panSpeed * fx, m.y * panSpeed, m.z * panSpeed * fz});
}

void CameraBehaviour::EndPan() {
    const engine::Vec3 from = PanAnchor();
    const engine::Vec3 to{
        std::clamp(from.x, mapBounds.center.x - mapBounds.extents.x, mapBounds.center.x + mapBounds.extents.x), from.y,
        std::clamp(from.z, mapBounds.center.z - mapBounds.extents.z, mapBounds.center.z + mapBounds.extents.z)};
    const engine::Vec3 d = to - from;
    // Compares the squared distance, so an anchor within 0.00001 units of its clamped place starts
    // no tween.
    if (engine::Vec3::Dot(d, d) < 1e-10f) {
        return;
    }
    _panReturnTween.Kill();
    _panReturnTween = engine::tween::FloatFromTo(0.0f, 1.0f, PAN_RETURN_SECONDS,
                                                 [self = engine::Ref<CameraBehaviour>(this), from, to](float t) {
                                                     if (self) {
                                                         self->MoveAnchor(engine::Vec3::Lerp(from, to, t));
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
    // Spreading by 40 pixels takes 2 degrees off, 70 to 68; a smaller angle brings the road
    // closer.
    _manualZoomValue = std::clamp(_manualZoomValue - 0.05f * pinchDeltaPixels, minZoom, maxZoom);
    if (panCam) {
        panCam->lens.fieldOfView = _manualZoomValue;
    }
}

void CameraBehaviour::FollowTarget(engine::Transform* target) {
    if (followCam) {
        followCam->follow = target;
        followCam->lookAt = target;
    }
    // the map build's own target: the introduction starts from the view of it
    if (isBusy && engine::Time::frameCount() == _resetFrame) {
        StartIntroFlight();
    }
}

void CameraBehaviour::FollowTargetDelay(engine::Transform* target, float delay) {
    if (detailsCamera) {
        detailsCamera->follow = target;
        detailsCamera->lookAt = target;
        // With the follow camera's lens the close-up starts at the same zoom.
        detailsCamera->lens = followCam ? followCam->lens : detailsCamera->lens;
        detailsCamera->SnapToTarget();
    }
    Raise(detailsCamera);
    // The end of an earlier close-up would otherwise cut this one short.
    StopRoutine(_closeUpRoutine);
    _closeUpRoutine = InvokeCallback(std::max(delay, 0.0f), [self = engine::Ref<CameraBehaviour>(this)] {
        if (self) {
            self->Raise(self->followCam);
        }
    });
}

void CameraBehaviour::ForceFollowHearts() {
    StopRoutine(_returnToFollowRoutine);
    _playerControlActive = false;
    _isManualZoom = false;
    Raise(followCam);
}

// Only the follow target changes; the look-at target stays, unlike in FollowTarget. A null target
// leaves the camera where it stands.
void CameraBehaviour::FollowTargetSkipBlend(engine::Transform* target) {
    if (!followCam) {
        return;
    }
    engine::GameObject& object = followCam->GetGameObject();
    object.SetActive(false);
    // the driver stays on, or the view would hold still; its next change of camera is a cut
    if (brain) {
        brain->Cut();
    }
    if (target != nullptr) {
        followCam->GetTransform().SetPosition(target->GetPosition());
    }
    followCam->follow = target;
    object.SetActive(true);  // enabling again makes the camera jump onto what it follows
}

// Only composed framing is switched off; a hard look-at stays in force.
void CameraBehaviour::RemoveAim() {
    if (followCam && followCam->aim == VirtualCamera::Aim::Composer) {
        followCam->aim = VirtualCamera::Aim::None;
    }
}

void CameraBehaviour::HardLookAt() {
    if (followCam) {
        followCam->aim = VirtualCamera::Aim::HardLookAt;
    }
}

void CameraBehaviour::LookTarget(engine::Transform* target) {
    if (followCam) {
        followCam->lookAt = target;
    }
}

void CameraBehaviour::ChangeCameraPosition(float x, float y, float z) {
    if (followCam) {
        followCam->trackedObjectOffset = {x, y, z};
    }
}

// Scales the current direction: (0, 3, 4) at distance 10 becomes (0, 6, 8). The `offset` field is
// untouched, and the next Reset writes it back.
void CameraBehaviour::ChangeCameraDistance(float distance) {
    // the eye keeps its direction from the framed point; a camera on its target has no direction to keep
    if (followCam && followCam->followOffset.Length() > 0.00001f) {
        followCam->followOffset = followCam->followOffset.Normalized() * distance;
    }
}

// The details and pan cameras keep their state. The disabled brain is what IsPaused reports, and
// StartIntroFlight turns it on again.
void CameraBehaviour::Pause() {
    SetCameraEnabled(wideViewCamera, false);
    SetCameraEnabled(followCam, false);
    SetBrainEnabled(false);
}

void CameraBehaviour::ShakeCamera(float intensity, float duration, float frequency) {
    if (!_noise) {
        return;
    }
    if (_shakeEnd.IsActive()) {
        if (intensity <= _noise->amplitudeGain) {
            return;
        }
        // The old shake's end would silence the stronger one too early. An equal intensity counts
        // as weaker and was turned away above.
        _shakeEnd.Kill();
    }
    _noise->amplitudeGain = intensity;
    _noise->frequencyGain = frequency;
    _shakeEnd = engine::tween::DelayedCall(duration, [noise = _noise] {
        if (noise) {
            noise->amplitudeGain = 0.0f;
        }
    });
}

float CameraBehaviour::CurrentZoomValue() const {
    if (_playerControlActive && panCam) {
        return panCam->lens.fieldOfView;
    }
    return FollowFieldOfView();
}

float CameraBehaviour::FollowFieldOfView() const {
    return followCam ? followCam->lens.fieldOfView : DEFAULT_FIELD_OF_VIEW;
}

engine::Vec3 CameraBehaviour::PanAnchor() const { return panAnchor ? panAnchor->GetPosition() : engine::Vec3{}; }

// Measured from the followed target, or from the map's centre when there is none; zero outside
// player control.
engine::Vec3 CameraBehaviour::GetPanOffset() const {
    if (!_playerControlActive) {
        return {};
    }
    const engine::Transform* followed = followCam ? followCam->follow.Get() : nullptr;
    return PanAnchor() - (followed != nullptr ? followed->GetPosition() : mapBounds.center);
}

engine::Transform* CameraBehaviour::TargetGroupTransform() const {
    return targetGroup ? &targetGroup->GetTransform() : nullptr;
}

// Without a main camera the view is built from the map's centre and offset, so screen positions
// can still be worked out.
CameraBehaviour::View CameraBehaviour::GetView(float width, float height) const {
    if (mainCam) {
        return mainCam->GetView(width, height);
    }
    return View::LookingAt(mapBounds.center, offset, DEFAULT_FIELD_OF_VIEW, width, height);
}

engine::Vec3 CameraBehaviour::WorldToScreenPoint(const engine::Vec3& world) const {
    return GetView(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()))
        .WorldToScreenPoint(world);
}

engine::Vec3 CameraBehaviour::GetEyePosition() const {
    return mainCam ? mainCam->GetTransform().GetPosition() : mapBounds.center + offset;
}

engine::Vec3 CameraBehaviour::GetFocus() const { return GetEyePosition() - offset; }

bool CameraBehaviour::IsPaused() const { return brain && !brain->IsEnabled(); }
