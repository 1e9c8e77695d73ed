#pragma once

#include "engine/Math.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine::camera {
class Camera;
}

// Keeps an interface element over a world object, each frame.
class WorldToUI : public BrisqBehaviour {
public:
    engine::Ref<engine::RectTransform> uiElement;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Vec3 offset;  // screen pixels; x and y are used
    engine::Ref<engine::camera::Camera> mainCamera;  // the scene's main camera, found at the first frame

protected:
    void Start() override;
    void Update() override;
};
