#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/CanvasScaling.hpp"

namespace engine {

float ScrollRect::ScrollableHeight() const {
    const RectTransform* view = GetGameObject().GetRectTransform();
    if (!content || view == nullptr) {
        return 0.0f;
    }
    return std::max(0.0f, content->GetLocalRect().height - view->GetLocalRect().height);
}

float ScrollRect::GetVerticalNormalizedPosition() const {
    const float scrollable = ScrollableHeight();
    return scrollable > 0.0f && content ? std::clamp(-content->anchoredPosition.y / scrollable, 0.0f, 1.0f) : 0.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (content) {
        content->anchoredPosition.y = -std::clamp(position, 0.0f, 1.0f) * ScrollableHeight();
    }
}

void ScrollRect::OnPointerDown(const PointerEventData& data) {
    _dragging = true;
    _pointerId = data.pointerId;
    _lastPointer = data.position;
}

void ScrollRect::OnPointerUp(const PointerEventData& data) {
    if (data.pointerId == _pointerId) {
        _dragging = false;
    }
}

void ScrollRect::Update() {
    if (!_dragging || !content) {
        return;
    }
    for (int i = 0; i < Input::GetTouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.fingerId != _pointerId) {
            continue;
        }
        const float scale = ui::CanvasScaling::ForScreen().scale;
        const float moved = scale > 0.0f ? (touch.position.y - _lastPointer.y) / scale : 0.0f;
        _lastPointer = touch.position;
        // dragging down brings older lines into view: the content goes down with the pointer
        const float scrollable = ScrollableHeight();
        content->anchoredPosition.y = std::clamp(content->anchoredPosition.y + moved, -scrollable, 0.0f);
        return;
    }
    _dragging = false;  // the finger went without a release reaching the view
}

void ScrollRect::OnDisable() {
    PointerTarget::OnDisable();
    _dragging = false;
}

}  // namespace engine
