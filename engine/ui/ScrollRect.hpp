#pragma once

#include "engine/Action.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

class RectTransform;

// A view whose `content` the player drags along its axes, through the event system's drags: a press on the
// view, or on anything inside it that takes no drag itself, becomes a drag once the pointer has gone the
// event system's threshold (at once with `dragFromPress`), and then clicks nothing. The content follows the
// pointer one to one; there is no inertia: the owner hears the drag begin and end, so its own snapping keeps
// out of the player's way meanwhile. `clamped` keeps the vertical drag within the content's edges: content
// taller than the view never leaves a gap at the view's top or bottom, and shorter content does not move.
// The content rests with its pivot's end on the view's edge: a chat at the bottom, a list read downwards at
// the top. The vertical position reads 0 with the content's bottom on the view's bottom (the newest of a
// chat) and 1 with its top on the view's top.
class ScrollRect : public PointerTarget {
public:
    Ref<RectTransform> content;  // a child of the view; `clamped` needs it anchored and pivoted at one end
    bool horizontal = false;
    bool vertical = true;
    bool clamped = true;
    bool dragFromPress = false;  // the owner hears the drag begin with the press, before the pointer moves
    Action<> onBeginDrag;
    Action<> onEndDrag;

    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);  // 0..1
    bool IsDragging() const { return _dragging; }

protected:
    bool HandlesDrag() const override { return true; }
    bool DragsFromPress() const override { return dragFromPress; }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnDisable() override;  // a view hidden mid-drag ends it, or its owner would wait for ever

private:
    float ScrollableHeight() const;  // canvas units the content is taller than the view, or 0
    bool RestsAtTop() const;         // the content hangs from the view's top and moves up from there

    bool _dragging = false;
};

}  // namespace engine
