#pragma once

#include <vector>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/BrisqBehaviour.hpp"

// The main camera: looks down at the map from `offset` above and behind what it frames (the map centre,
// the heart train, or a spot for a short close-up), with a perspective of `fieldOfView`. A map opens with a
// 2 s introduction; the follow view then widens with the heart count, and a drag or pinch hands the view to
// the player until 5 s after the last one.
class CameraBehaviour : public BrisqBehaviour {
public:
    static constexpr float DEFAULT_FIELD_OF_VIEW = 50.0f;  // vertical, degrees
    static constexpr float NEAR_PLANE = 0.1f;              // world units in front of the eye
    static constexpr float FOLLOW_SHARPNESS = 4.0f;        // how fast the framing catches up, per second
    static constexpr int MIN_DRIVERS = 1;                  // heart counts at the two ends of the automatic framing
    static constexpr int MAX_DRIVERS = 16;
    static constexpr float RETURN_TO_FOLLOW_DELAY = 5.0f;  // seconds after the last pan or zoom
    static constexpr float INTRO_SECONDS = 2.0f;
    static constexpr float INTRO_FIELD_OF_VIEW = 60.0f;
    static constexpr float PAN_RETURN_SECONDS = 0.35f;

    // The camera at one moment, for one output size: what projects the world onto the screen.
    class View {
    public:
        View(engine::Vec3 position, engine::Quat rotation, float fieldOfView, float width, float height);
        static View LookingAt(engine::Vec3 focus, engine::Vec3 offset, float fieldOfView, float width, float height);
        bool operator==(const View&) const = default;

        // Pixels from the bottom left of the output; z is the depth in front of the eye (not above 0: behind).
        engine::Vec3 WorldToScreenPoint(const engine::Vec3& world) const {
            const engine::Vec3 d = world - _position;
            const float z = engine::Vec3::Dot(d, _forward);
            if (z <= 0.0f) {
                return {0.0f, 0.0f, z};
            }
            const float scale = _focal / z;
            return {_centre.x + engine::Vec3::Dot(d, _right) * scale, _centre.y + engine::Vec3::Dot(d, _up) * scale, z};
        }
        float FocalPixels() const { return _focal; }  // pixels per world unit at depth 1
        const engine::Vec3& Position() const { return _position; }
        const engine::Vec3& Forward() const { return _forward; }
        const engine::Vec3& Right() const { return _right; }
        float Width() const { return _centre.x * 2.0f; }
        float Height() const { return _centre.y * 2.0f; }

    private:
        engine::Vec3 _position;
        engine::Vec3 _right;
        engine::Vec3 _up;
        engine::Vec3 _forward;
        engine::Vec2 _centre;
        float _focal = 1.0f;
    };

    int GetExecutionOrder() const override { return -4; }

    void Reset(const engine::Vec3& offset);  // a new map: the next framing is taken at once
    void FollowTarget(engine::Transform* target);
    void FollowTargetDelay(engine::Transform* target, float delay);  // a close-up for `delay` seconds
    void Pause();                                                    // holds still until the next framing
    void Refresh();  // weighs the hearts and fits the field of view to their count

    // Manual control from the touch input; nothing happens during a map's introduction.
    void Pan(engine::Vec2 screenDelta);  // pixels
    void Zoom(float pinchDeltaPixels);   // spreading the fingers (positive) zooms in
    void EndPan();                       // eases the framing back inside the map's bounds

    // Automatic framing: the field of view for `hearts` hearts, and how long the tween to it takes.
    float AutomaticFieldOfView(int hearts) const;
    static float ZoomTweenSeconds(float from, float to);
    // x inside [min, max]; beyond, the overshoot builds up over `range` and never passes it
    static float ElasticClamp(float value, float min, float max, float range);
    float CurrentZoomValue() const { return _playerControlActive ? _manualZoomValue : fieldOfView; }
    const std::vector<int>& TargetWeights() const { return _targetWeights; }  // head first
    bool IsPlayerControlActive() const { return _playerControlActive; }
    bool IsManualZoom() const { return _isManualZoom; }
    engine::Vec3 PanAnchor() const { return _panAnchor; }
    engine::Vec3 GetPanOffset() const;  // how far the player moved the framing off what it follows
    engine::Transform* TargetGroupTransform() const { return targetGroup.Get(); }

    View GetView(float width, float height) const;
    View GetView() const;  // at the screen's size
    engine::Vec3 WorldToScreenPoint(const engine::Vec3& world) const;
    engine::Vec3 GetEyePosition() const { return GetTransform().GetPosition(); }
    engine::Vec3 GetFocus() const { return _focus; }
    bool IsPaused() const { return _paused; }

    engine::Ref<engine::Transform> targetGroup;  // the heart group's transform
    engine::Ref<engine::Transform> followed;
    engine::Vec3 offset{0.0f, 7.0f, -12.0f};
    float fieldOfView = DEFAULT_FIELD_OF_VIEW;
    engine::Bounds mapBounds{{0.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 1.5f}};  // limits of manual panning
    bool isBusy = false;                                               // the map's introduction runs
    float elasticRange = 5.0f;
    float minFov = 40.0f;
    float maxFov = 80.0f;
    float minZoom = 60.0f;
    float maxZoom = 80.0f;
    float panSpeed = 15.0f;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    engine::Vec3 DesiredFocus() const;
    engine::Vec3 FollowedFocus() const;
    void Place(engine::Vec3 focus);
    void EnterPlayerControl();
    void SubscribeRefresh();
    void TweenFieldOfView(float to, float seconds);  // the follow lens, in game time

    std::vector<int> _targetWeights;
    bool _isManualZoom = false;
    float _manualZoomValue = DEFAULT_FIELD_OF_VIEW;
    engine::tween::Tween _zoomTween;
    bool _playerControlActive = false;
    engine::RoutineHandle _returnToFollowRoutine;
    engine::RoutineHandle _introRoutine;
    engine::tween::Tween _panReturnTween;
    engine::Vec3 _panAnchor;  // the ground point the player frames
    engine::Vec3 _panCamRight;
    engine::Vec3 _panCamForward;
    float _panReferenceDistance = 1.0f;

    engine::Ref<engine::Transform> _closeUp;
    double _closeUpUntil = 0.0;  // game time
    bool _paused = false;
    bool _snap = true;  // the next framing jumps rather than glides
    engine::Vec3 _focus;
};
