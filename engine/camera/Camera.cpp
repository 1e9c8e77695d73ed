/*
 * Turns a camera's transform and lens into projections for the current screen, and keeps the
 * engine state's note of which camera is the main one. The projection calls build a CameraView on
 * the spot, so a moved transform or a resized screen counts at once. OnEnable claims the main
 * slot, OnDisable gives it up, and Main reads it.
 */
#include "engine/camera/Camera.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/EngineState.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"

namespace engine::camera {

Camera* Camera::Main() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetState().mainCamera.Get() : nullptr;
}

CameraView Camera::GetView(float width, float height) const {
    const Transform& transform = GetTransform();
    return CameraView(transform.GetPosition(), transform.GetRotation(), lens.fieldOfView, width, height);
}

CameraView Camera::GetView() const {
    return GetView(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return GetView().WorldToScreenPoint(world); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const { return GetView().ScreenToWorldPoint(screen); }

float Camera::Aspect() const {
    // A height of 0 counts as 1, so the division stays finite.
    return static_cast<float>(Screen::width()) / static_cast<float>(std::max(Screen::height(), 1));
}

CameraState Camera::GetState() const {
    return {GetTransform().GetPosition(), GetTransform().GetRotation(), lens};
}

void Camera::Apply(const CameraState& state) {
    GetTransform().SetPosition(state.position);
    GetTransform().SetRotation(state.rotation);
    lens = state.lens;
}

void Camera::OnEnable() {
    if (!isMainCamera) {
        return;
    }
    Ref<Camera>& main = Engine::Current().GetState().mainCamera;
    // A filled slot is left alone: a second main camera enabled later does not displace the first.
    if (!main) {
        main = this;
    }
}

void Camera::OnDisable() {
    Engine* engine = Engine::TryCurrent();
    // Without the comparison, disabling some other camera would empty a slot it does not hold.
    if (engine != nullptr && engine->GetState().mainCamera == this) {
        engine->GetState().mainCamera = nullptr;
    }
}

}  // namespace engine::camera
