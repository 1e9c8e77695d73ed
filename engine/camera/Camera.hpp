#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/camera/CameraState.hpp"
#include "engine/camera/CameraView.hpp"

namespace engine::camera {

// The camera the world is drawn through: its object's transform is the eye, `lens` its angle of view.
// One camera of the scene is the main one; the world pass and the screen-anchored widgets look it up.
class Camera : public Behaviour {
public:
    // The main camera of the running engine, or none while no enabled main camera exists.
    static Camera* Main();

    CameraView GetView(float width, float height) const;
    CameraView GetView() const;  // at the screen's size
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;  // z: depth in front of the eye
    float Aspect() const;                               // width over height of the screen
    CameraState GetState() const;
    void Apply(const CameraState& state);

    Lens lens;
    Color backgroundColor = Color::FromRgb(0x1B1424);  // what shows where nothing is drawn: the sky
    bool isMainCamera = false;  // the first enabled one becomes the main camera

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::camera
