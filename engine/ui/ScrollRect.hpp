#pragma once

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

class RectTransform;

// A vertical scroll view over its own rectangle: the pointer pressed on it and dragged moves `content` up and
// down with it, never further than the content's edges on the view's edges. Content shorter than the view
// stays where its anchors put it. The position reads 0 with the content's bottom on the view's bottom (the
// newest of a chat) and 1 with its top on the view's top.
class ScrollRect : public PointerTarget {
public:
    Ref<RectTransform> content;  // a child of the view, anchored and pivoted at the view's bottom

    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);  // 0..1
    bool IsDragging() const { return _dragging; }

protected:
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    float ScrollableHeight() const;  // canvas units the content is taller than the view, or 0

    bool _dragging = false;
    int _pointerId = 0;
    Vec2 _lastPointer;  // screen pixels
};

}  // namespace engine
