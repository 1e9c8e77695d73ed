/*
 * Moves a content rectangle inside its view, from drag events or from a position between 0 and 1.
 * The sign of the content's anchored y depends on which end it rests at: it runs from 0 up to the
 * scrollable height at the top, and from 0 down to its negative at the bottom. A flag set when a
 * drag begins pairs the begin and end callbacks.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/CanvasScaling.hpp"

namespace engine {

float ScrollRect::GetVerticalNormalizedPosition() const {
    const float scrollable = ScrollableHeight();
    if (scrollable <= 0.0f || !content) {
        return RestsAtTop() ? 1.0f : 0.0f;
    }
    // With 300 to scroll, y = 75 on content resting at the top reads 1 - 0.25 = 0.75; y = -75 on
    // content resting at the bottom reads 0.25.
    const float travelled = std::clamp(std::abs(content->anchoredPosition.y) / scrollable, 0.0f, 1.0f);
    return RestsAtTop() ? 1.0f - travelled : travelled;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (!content) {
        return;
    }
    const float clampedPosition = std::clamp(position, 0.0f, 1.0f);
    content->anchoredPosition.y = RestsAtTop() ? (1.0f - clampedPosition) * ScrollableHeight()
                                               : -clampedPosition * ScrollableHeight();
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    (void)data;
    _dragging = true;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!_dragging || !content) {
        return;
    }
    // Deltas arrive in screen pixels and anchored positions are canvas units, hence the division.
    const float scale = ui::CanvasScaling::ForScreen().scale;
    if (scale <= 0.0f) {
        return;
    }
    const Vec2 moved = data.delta / scale;
    if (horizontal) {
        content->anchoredPosition.x += moved.x;
    }
    if (vertical) {
        // dragging down brings older lines into view: the content goes down with the pointer
        const float y = content->anchoredPosition.y + moved.y;
        const float scrollable = ScrollableHeight();
        content->anchoredPosition.y =
            !clamped ? y : RestsAtTop() ? std::clamp(y, 0.0f, scrollable) : std::clamp(y, -scrollable, 0.0f);
    }
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    (void)data;
    if (!_dragging) {
        return;
    }
    // Cleared before the callback, so an owner that asks `IsDragging` from inside it gets false.
    _dragging = false;
    onEndDrag.Invoke();
}

void ScrollRect::OnDisable() {
    PointerTarget::OnDisable();
    // The cleared flag makes a later `OnEndDrag` return early, so the owner hears one end per
    // drag.
    if (_dragging) {
        _dragging = false;
        onEndDrag.Invoke();
    }
}

bool ScrollRect::RestsAtTop() const {
    return content && content->pivot.y > 0.5f;
}

float ScrollRect::ScrollableHeight() const {
    const RectTransform* view = GetGameObject().GetRectTransform();
    if (!content || view == nullptr) {
        return 0.0f;
    }
    return std::max(0.0f, content->GetLocalRect().height - view->GetLocalRect().height);
}

}  // namespace engine
