#pragma once

#include <vector>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraView.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine::camera {
class Camera;
class CameraBrain;
class CameraNoise;
class TargetGroup;
class VirtualCamera;
}  // namespace engine::camera

// Directs the view of the road through four virtual cameras: the follow camera frames the hearts (or the
// map's middle) and widens with their count, the wide view flies over a new map during its 2 s introduction,
// the details camera shows a new spot or building for a moment, and the pan camera is the player's until
// 5 s after the last drag or pinch. Each looks down from the map's `offset` at what it frames.
class CameraBehaviour : public BrisqBehaviour {
public:
    using View = engine::camera::CameraView;

    static constexpr float DEFAULT_FIELD_OF_VIEW = 50.0f;  // vertical, degrees
    static constexpr float NEAR_PLANE = 0.1f;              // world units in front of the eye
    static constexpr float FOLLOW_SHARPNESS = 4.0f;        // how fast the follow camera catches up, per second
    static constexpr int MIN_DRIVERS = 1;                  // heart counts at the two ends of the automatic framing
    static constexpr int MAX_DRIVERS = 16;
    static constexpr float RETURN_TO_FOLLOW_DELAY = 5.0f;  // seconds after the last pan or zoom
    static constexpr float INTRO_SECONDS = 2.0f;
    static constexpr float INTRO_FLIGHT_SECONDS = 1.0f;
    static constexpr float INTRO_FIELD_OF_VIEW = 60.0f;
    static constexpr float INTRO_ZOOM_SECONDS = 0.5f;
    static constexpr float PAN_RETURN_SECONDS = 0.35f;

    int GetExecutionOrder() const override { return -4; }

    void Reset(const engine::Vec3& offset);  // a new map: its introduction
    void FollowTarget(engine::Transform* target);
    void FollowTargetDelay(engine::Transform* target, float delay);  // a close-up for `delay` seconds
    void Pause();                                                    // holds still until the next map's Reset
    void Refresh();  // weighs the hearts and fits the field of view to their count
    void ForceFollowHearts();  // ends player control at once: the follow camera is live again
    // The follow camera jumps onto `target` and follows it, shown at once instead of blended into.
    void FollowTargetSkipBlend(engine::Transform* target);
    void RemoveAim();   // the follow camera keeps its rotation instead of framing its target
    void HardLookAt();  // the follow camera points straight at its look-at target
    void LookTarget(engine::Transform* target);
    // The follow camera's framing: the point it frames moved by (x, y, z), and the eye's distance from it.
    void ChangeCameraPosition(float x, float y, float z);
    void ChangeCameraDistance(float distance);

    // Manual control from the touch input; nothing happens during a map's introduction.
    void Pan(engine::Vec2 screenDelta);  // pixels
    void Zoom(float pinchDeltaPixels);   // spreading the fingers (positive) zooms in
    void EndPan();                       // eases the anchor back inside the map's bounds

    // The follow camera wobbles with `intensity` at `frequency` for `duration` game seconds; a weaker shake
    // than the one running is ignored.
    void ShakeCamera(float intensity, float duration, float frequency);

    // Automatic framing: the field of view for `hearts` hearts, and how long the tween to it takes.
    float AutomaticFieldOfView(int hearts) const;
    static float ZoomTweenSeconds(float from, float to);
    // x inside [min, max]; beyond, the overshoot builds up over `range` and never passes it
    static float ElasticClamp(float value, float min, float max, float range);
    float CurrentZoomValue() const;
    float FollowFieldOfView() const;
    const std::vector<int>& TargetWeights() const { return _targetWeights; }  // head first
    bool IsPlayerControlActive() const { return _playerControlActive; }
    bool IsManualZoom() const { return _isManualZoom; }
    engine::Vec3 PanAnchor() const;
    engine::Vec3 GetPanOffset() const;  // how far the player moved the framing off what it follows
    engine::Transform* TargetGroupTransform() const;

    View GetView(float width, float height) const;  // through the main camera
    engine::Vec3 WorldToScreenPoint(const engine::Vec3& world) const;
    engine::Vec3 GetEyePosition() const;
    engine::Vec3 GetFocus() const;  // the ground point the main camera frames
    bool IsPaused() const;

    engine::Ref<engine::camera::Camera> mainCam;
    engine::Ref<engine::camera::VirtualCamera> followCam;
    engine::Ref<engine::camera::VirtualCamera> wideViewCamera;
    engine::Ref<engine::camera::VirtualCamera> detailsCamera;
    engine::Ref<engine::camera::VirtualCamera> panCam;
    engine::Ref<engine::camera::CameraBrain> brain;
    engine::Ref<engine::camera::TargetGroup> targetGroup;  // the hearts
    bool isBusy = false;                                   // the map's introduction runs
    engine::Ref<engine::Transform> panAnchor;  // the ground point the player frames
    engine::Ref<engine::Transform> panView;    // what the pan camera follows: the anchor, held near the bounds
    engine::Vec3 offset{0.0f, 7.0f, -12.0f};   // from the framed point to the eye
    engine::Bounds mapBounds{{0.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 1.5f}};  // limits of manual panning
    float elasticRange = 5.0f;
    float minFov = 40.0f;
    float maxFov = 80.0f;
    float minZoom = 60.0f;
    float maxZoom = 80.0f;
    float panSpeed = 15.0f;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void ClearPriorities();
    void Raise(const engine::Ref<engine::camera::VirtualCamera>& camera);
    void StartIntroFlight();
    void EnterPlayerControl();
    void SubscribeRefresh();
    void TweenFieldOfView(float to, float seconds);  // the follow lens, in game time
    void MoveAnchor(engine::Vec3 position);          // and the elastic view that the pan camera follows
    void SetOffsets();
    void SetBrainEnabled(bool enabled);

    std::vector<int> _targetWeights;
    engine::Ref<engine::camera::CameraNoise> _noise;
    engine::tween::Tween _shakeEnd;  // the pending end of a shake
    bool _isManualZoom = false;
    float _manualZoomValue = DEFAULT_FIELD_OF_VIEW;
    engine::tween::Tween _zoomTween;
    bool _playerControlActive = false;
    engine::RoutineHandle _returnToFollowRoutine;
    engine::RoutineHandle _introRoutine;
    engine::RoutineHandle _closeUpRoutine;
    engine::tween::Tween _panReturnTween;
    engine::tween::Tween _introFlight;
    engine::tween::Tween _introZoom;
    engine::Vec3 _panCamRight;
    engine::Vec3 _panCamForward;
    float _panReferenceDistance = 1.0f;
    int64_t _resetFrame = -1;  // a target given in the frame of a Reset starts the introduction from it
};
