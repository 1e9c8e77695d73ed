#include "framework/WorldToUI.hpp"

#include "engine/ui/CanvasScaling.hpp"

void WorldToUI::Update() {
    if (!mainCamera || !uiElement || !target || !canvasRect) {
        return;
    }
    const engine::Vec2 screen = mainCamera(target->GetPosition()) + engine::Vec2{offset.x, offset.y};
    engine::Vec2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, screen, local)) {
        uiElement->anchoredPosition = local;
    }
}
