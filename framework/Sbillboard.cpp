/*
 * Chooses the camera transform once, in Start, and copies its orientation on every late update.
 */
#include "framework/Sbillboard.hpp"

#include "engine/Log.hpp"
#include "engine/camera/Camera.hpp"

void Sbillboard::Start() {
    _targetCam = customCam;
    if (!_targetCam) {
        if (engine::camera::Camera* main = engine::camera::Camera::Main()) {
            _targetCam = &main->GetTransform();
        }
    }
    if (!_targetCam) {
        engine::Log::Warning("Sbillboard '{}': no camera to face; it keeps its rotation", GetName());
    }
}

void Sbillboard::LookAtCam() {
    if (!_targetCam) {
        return;
    }
    // Uses the camera's own forward, not the direction towards it, so billboards stay parallel to
    // each other wherever they stand.
    GetTransform().SetRotation(engine::Quat::LookRotation(_targetCam->Forward(), _targetCam->Up()));
}
