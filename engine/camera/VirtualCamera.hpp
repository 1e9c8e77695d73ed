#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraState.hpp"

namespace engine::camera {

class CameraNoise;

// One way of looking at the scene, shown by the driver when it is enabled and of the highest priority. It
// stands at `followOffset` from what it follows moved by `trackedObjectOffset` (or where its transform is),
// turned by its aim towards what it looks at (or as its transform is turned).
class VirtualCamera : public Behaviour {
public:
    // None leaves the rotation alone; Composer frames the look-at point moved by `trackedObjectOffset`, as the
    // eye stands; HardLookAt points straight at the look-at target itself.
    enum class Aim { None, Composer, HardLookAt };

    // Moves the transform after what it follows and looks at; `deltaSeconds` of game time smooth the move.
    void UpdateState(float deltaSeconds);
    void SnapToTarget();  // the next update jumps onto the target instead of gliding
    CameraState GetState(double timeSeconds) const;  // with the noise's wobble at that moment

    int priority = 0;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vec3 followOffset;
    Vec3 trackedObjectOffset;
    Aim aim = Aim::Composer;
    float damping = 0.0f;  // how fast it catches up with what it follows, per second; 0: at once
    Lens lens;
    Ref<CameraNoise> noise;

protected:
    void OnEnable() override { _snap = true; }

private:
    bool _snap = true;
};

}  // namespace engine::camera
