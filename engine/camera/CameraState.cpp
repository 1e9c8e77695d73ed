#include "engine/camera/CameraState.hpp"

#include <cmath>

namespace engine::camera {

CameraState CameraState::Blend(const CameraState& from, const CameraState& to, float t) {
    const Quat& a = from.rotation;
    Quat b = to.rotation;
    // q and -q are one rotation: pick the one on a's side so the turn is the short one
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    Quat q{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length > 1e-6f) {
        q = {q.x / length, q.y / length, q.z / length, q.w / length};
    }
    return {Vec3::Lerp(from.position, to.position, t), q,
            Lens{Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t)}};
}

}  // namespace engine::camera
