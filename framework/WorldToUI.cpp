/*
 * Projects the target to the screen, adds the pixel offset there, then converts the sum into the
 * canvas rectangle's local space. A missing reference skips the frame, and a failed conversion
 * leaves the element where it was.
 */
#include "framework/WorldToUI.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/ui/CanvasScaling.hpp"

void WorldToUI::Start() { mainCamera = engine::camera::Camera::Main(); }

void WorldToUI::Update() {
    if (!mainCamera || !uiElement || !target || !canvasRect) {
        return;
    }
    const engine::Vec3 seen = mainCamera->WorldToScreenPoint(target->GetPosition());
    const engine::Vec2 screen = engine::Vec2{seen.x, seen.y} + engine::Vec2{offset.x, offset.y};
    engine::Vec2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, screen, local)) {
        uiElement->anchoredPosition = local;
    }
}
