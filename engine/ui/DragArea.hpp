#pragma once

#include "engine/Action.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

class RectTransform;

// An area whose content the player drags along its axes, through the event system's drags (so a drag never
// clicks what it started on); it tells when a drag begins and ends, so that the owner can keep its own
// snapping out of the player's way meanwhile. The content follows the pointer one to
// one; there is no inertia and no elastic edge: the owner decides where the content comes to rest.
class DragArea : public PointerTarget {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;
    Action<> onBeginDrag;
    Action<> onEndDrag;

    bool IsDragging() const { return _dragging; }

protected:
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnDisable() override;  // a view hidden mid-drag ends it, or its owner would wait for ever

private:
    bool _dragging = false;
};

}  // namespace engine
