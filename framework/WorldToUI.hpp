#pragma once

#include <functional>

#include "engine/Math.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

// Keeps an interface element over a world object, each frame.
class WorldToUI : public BrisqBehaviour {
public:
    // A camera's world-to-screen conversion: screen pixels, origin at the bottom left.
    using WorldToScreenPoint = std::function<engine::Vec2(const engine::Vec3& world)>;

    engine::Ref<engine::RectTransform> uiElement;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Vec3 offset;  // screen pixels; x and y are used
    WorldToScreenPoint mainCamera;

protected:
    void Update() override;
};
