#pragma once

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

// The main camera: looks down at the map from `offset` above and behind what it frames (the map centre,
// the heart train, or a spot for a short close-up), with a perspective of `fieldOfView`.
class CameraBehaviour : public BrisqBehaviour {
public:
    static constexpr float DEFAULT_FIELD_OF_VIEW = 50.0f;  // vertical, degrees
    static constexpr float NEAR_PLANE = 0.1f;              // world units in front of the eye
    static constexpr float FOLLOW_SHARPNESS = 4.0f;        // how fast the framing catches up, per second
    static constexpr float MIN_FIELD_OF_VIEW = 40.0f;      // the closest zoom
    static constexpr float MAX_FIELD_OF_VIEW = 80.0f;      // the widest zoom
    static constexpr float ZOOM_DEGREES_PER_STEP = 0.05f;  // field of view taken off per pinch pixel or key step
    static constexpr float RETURN_TO_FOLLOW_DELAY = 5.0f;  // game seconds after the last pan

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
    // Manual framing: a drag of `screenDelta` pixels moves the view with the finger inside `mapBounds`; the
    // camera goes back to what it follows a while after the last pan. A positive zoom narrows the view.
    void Pan(engine::Vec2 screenDelta);
    void EndPan();
    void Zoom(float delta);
    engine::Vec3 GetPanOffset() const { return _panOffset; }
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
    engine::Vec3 FollowedFocus() const;
    void Place(engine::Vec3 focus);

    engine::Ref<engine::Transform> _closeUp;
    double _closeUpUntil = 0.0;  // game time
    bool _paused = false;
    bool _snap = true;  // the next framing jumps rather than glides
    engine::Vec3 _focus;
    engine::Vec3 _panOffset;  // added to the framing while the player frames by hand
    double _lastPanTime = 0.0;
    bool _panning = false;
};
