/*
 * Picks the virtual camera to show and writes its state to the output camera. A step first moves
 * the enabled virtual cameras, then chooses among them, then applies the chosen state whole or
 * blended with a stored starting state. The live camera, the blend's clock and the cut flag carry
 * over between steps.
 */
#include "engine/camera/CameraBrain.hpp"

#include <algorithm>

#include "engine/Time.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/camera/VirtualCamera.hpp"

namespace engine::camera {

void CameraBrain::LateUpdate() { UpdateNow(Time::deltaTime()); }

void CameraBrain::Cut() {
    _cut = true;
    _blending = false;
}

VirtualCamera* CameraBrain::ChooseCamera() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& candidate : cameras) {
        VirtualCamera* camera = candidate.Get();
        // The strict comparison keeps the earlier camera on a tie.
        if (camera != nullptr && camera->IsActiveAndEnabled() && (best == nullptr || camera->priority > best->priority)) {
            best = camera;
        }
    }
    return best;
}

void CameraBrain::UpdateNow(float deltaSeconds) {
    // Cameras not on show move too, so one chosen later is already in place.
    for (const Ref<VirtualCamera>& candidate : cameras) {
        if (VirtualCamera* camera = candidate.Get(); camera != nullptr && camera->IsActiveAndEnabled()) {
            camera->UpdateState(deltaSeconds);
        }
    }
    Camera* output = outputCamera.Get();
    VirtualCamera* chosen = ChooseCamera();
    if (output == nullptr || chosen == nullptr) {
        return;
    }
    if (chosen != _live.Get()) {
        // With no live camera before, there is nothing to blend from.
        _blending = !_cut && _live;
        _blendFrom = output->GetState();  // from what shows now, even halfway through another blend
        _blendElapsed = 0.0f;
        _live = chosen;
    }
    _cut = false;
    const CameraState target = chosen->GetState(Time::time());
    if (!_blending) {
        output->Apply(target);
        return;
    }
    _blendElapsed += deltaSeconds;
    const float t = blendSeconds > 0.0f ? std::min(_blendElapsed / blendSeconds, 1.0f) : 1.0f;
    // A quarter of the way through, t = 0.25 gives 0.0625 * 2.5, about 0.16.
    const float eased = t * t * (3.0f - 2.0f * t);  // eases in and out
    output->Apply(CameraState::Blend(_blendFrom, target, eased));
    _blending = t < 1.0f;
}

}  // namespace engine::camera
