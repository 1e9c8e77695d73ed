#pragma once

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

// The main camera: looks down at the map from `offset` above and behind what it frames (the map centre,
// the heart train, or a spot for a short close-up), with a perspective of `fieldOfView`.
class CameraBehaviour : public BrisqBehaviour {
public:
    static constexpr float DEFAULT_FIELD_OF_VIEW = 40.0f;  // vertical, degrees
    static constexpr float NEAR_PLANE = 0.1f;              // world units in front of the eye
    static constexpr float FOLLOW_SHARPNESS = 4.0f;        // how fast the framing catches up, per second

    // The camera at one moment, for one output size: what projects the world onto the screen.
    struct View {
        engine::Vec3 position;
        engine::Quat rotation;
        float fieldOfView = DEFAULT_FIELD_OF_VIEW;
        float width = 1.0f;  // output pixels
        float height = 1.0f;

        // Pixels from the bottom left of the output; z is the depth in front of the eye (not above 0: behind).
        engine::Vec3 WorldToScreenPoint(const engine::Vec3& world) const;
        float FocalPixels() const;  // pixels per world unit at depth 1
        engine::Vec3 Forward() const { return rotation.Rotate(engine::Vec3::Forward()); }
        static View LookingAt(engine::Vec3 focus, engine::Vec3 offset, float fieldOfView, float width, float height);
    };

    int GetExecutionOrder() const override { return -4; }

    void Reset(const engine::Vec3& offset);  // a new map: the next framing is taken at once
    void FollowTarget(engine::Transform* target);
    void FollowTargetDelay(engine::Transform* target, float delay);  // a close-up for `delay` seconds
    void Pause();                                                    // holds still until the next framing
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

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    engine::Vec3 DesiredFocus() const;
    void Place(engine::Vec3 focus);

    engine::Ref<engine::Transform> _closeUp;
    double _closeUpUntil = 0.0;  // game time
    bool _paused = false;
    bool _snap = true;  // the next framing jumps rather than glides
    engine::Vec3 _focus;
};
