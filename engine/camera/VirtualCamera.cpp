/*
 * Moves a virtual camera after its targets and reports the state to show. Position comes before
 * rotation, because the aim is taken from where the eye now stands.
 */
#include "engine/camera/VirtualCamera.hpp"

#include <cmath>

#include "engine/camera/CameraNoise.hpp"

namespace engine::camera {

void VirtualCamera::UpdateState(float deltaSeconds) {
    Transform& transform = GetTransform();
    if (follow) {
        const Vec3 target = follow->GetPosition() + trackedObjectOffset + followOffset;
        // The exponential makes the glide independent of frame rate for a still target: damping 5
        // over 0.02 s covers about 9.5% of the gap.
        const float blend = _snap || damping <= 0.0f ? 1.0f : 1.0f - std::exp(-damping * deltaSeconds);
        transform.SetPosition(Vec3::Lerp(transform.GetPosition(), target, blend));
    }
    _snap = false;
    if (lookAt && aim != Aim::None) {
        const Vec3 framed = lookAt->GetPosition() + (aim == Aim::Composer ? trackedObjectOffset : Vec3{});
        const Vec3 towards = framed - transform.GetPosition();
        // With the eye on the framed point there is no direction to look in, so the rotation
        // stays.
        if (Vec3::Dot(towards, towards) > 1e-10f) {
            transform.SetRotation(Quat::LookRotation(towards, Vec3::Up()));
        }
    }
}

void VirtualCamera::SnapToTarget() {
    _snap = true;
    // Zero seconds would give a blend of 0; the flag makes it 1.
    UpdateState(0.0f);
}

CameraState VirtualCamera::GetState(double timeSeconds) const {
    // The shake goes into the returned state, not the transform, so it never feeds back into the
    // follow.
    const Vec3 shake = noise ? noise->Offset(timeSeconds) : Vec3{};
    return {GetTransform().GetPosition() + shake, GetTransform().GetRotation(), lens};
}

}  // namespace engine::camera
