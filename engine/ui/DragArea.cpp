/*
 * Turns pointer drags, measured in screen pixels, into movement of the content in canvas units,
 * with _dragging ensuring that no end is announced without a begin.
 */
#include "engine/ui/DragArea.hpp"

#include "engine/RectTransform.hpp"
#include "engine/ui/CanvasScaling.hpp"

namespace engine {

void DragArea::OnBeginDrag(const PointerEventData& data) {
    (void)data;
    _dragging = true;
    onBeginDrag.Invoke();
}

void DragArea::OnDrag(const PointerEventData& data) {
    if (!_dragging || !content) {
        return;
    }
    const float scale = ui::CanvasScaling::ForScreen().scale;
    if (scale <= 0.0f) {
        return;
    }
    const Vec2 moved = data.delta / scale;
    content->anchoredPosition.x += horizontal ? moved.x : 0.0f;
    content->anchoredPosition.y += vertical ? moved.y : 0.0f;
}

void DragArea::OnEndDrag(const PointerEventData& data) {
    (void)data;
    if (!_dragging) {
        return;
    }
    // Cleared before the handlers run, so one that disables this area does not make OnDisable
    // announce the end a second time.
    _dragging = false;
    onEndDrag.Invoke();
}

void DragArea::OnDisable() {
    if (_dragging) {
        _dragging = false;
        onEndDrag.Invoke();
    }
}

}  // namespace engine
