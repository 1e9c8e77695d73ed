/*
 * Fits the reference canvas to a screen, then uses that fit, worked out anew on each call, to
 * relate screen points to rectangles in canvas units.
 */
#include "engine/ui/CanvasScaling.hpp"

#include <algorithm>

#include "engine/RectTransform.hpp"
#include "engine/Screen.hpp"

namespace engine::ui {

CanvasScaling CanvasScaling::Fit(float screenWidth, float screenHeight) {
    CanvasScaling s;
    const float fit = std::min(screenWidth / Screen::REFERENCE_WIDTH, screenHeight / Screen::REFERENCE_HEIGHT);
    // A screen of zero width or height would give scale 0, which ScreenToCanvas divides by, so 1
    // takes its place.
    s.scale = fit > 0.0f ? fit : 1.0f;
    // On a 2484 x 2688 screen the scale is min(2, 1) = 1, and half of the 1242 spare pixels makes
    // offset.x 621.
    s.offset = {(screenWidth - Screen::REFERENCE_WIDTH * s.scale) * 0.5f,
                (screenHeight - Screen::REFERENCE_HEIGHT * s.scale) * 0.5f};
    return s;
}

CanvasScaling CanvasScaling::ForScreen() {
    return Fit(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

}  // namespace engine::ui

namespace engine {

Vec2 RectTransformUtility::GetScreenCenter(const RectTransform& rect) {
    return ui::CanvasScaling::ForScreen().CanvasToScreen(rect.GetCanvasRect().Center());
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    return rect.GetCanvasRect().Contains(ui::CanvasScaling::ForScreen().ScreenToCanvas(screenPoint));
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                              Vec2& localPoint) {
    const Rect r = rect.GetCanvasRect();
    const Vec3 scale = rect.GetLossyScale();
    // A flattened axis cannot be divided out; the caller gets false and localPoint keeps its old
    // value.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    const Vec2 canvasPoint = ui::CanvasScaling::ForScreen().ScreenToCanvas(screenPoint);
    const Vec2 pivot{r.x + rect.pivot.x * r.width, r.y + rect.pivot.y * r.height};
    localPoint = {(canvasPoint.x - pivot.x) / scale.x, (canvasPoint.y - pivot.y) / scale.y};
    return true;
}

}  // namespace engine
