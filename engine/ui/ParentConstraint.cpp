/*
 * Each late update, moves the object's pivot onto the weighted average of one point taken from
 * every usable source rectangle, measured in canvas space.
 */
#include "engine/ui/ParentConstraint.hpp"

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"

namespace engine {

void ParentConstraint::Apply() {
    RectTransform* own = GetGameObject().GetRectTransform();
    if (own == nullptr) {
        return;
    }
    Vec2 sum;
    float weights = 0.0f;
    for (const Source& source : sources) {
        // Written as not above zero, the test also drops a NaN weight, which would spoil the sum.
        if (!source.transform || !(source.weight > 0.0f)) {
            continue;
        }
        const Rect r = source.transform->GetCanvasRect();
        sum = sum + Vec2{r.x + sourcePoint.x * r.width, r.y + sourcePoint.y * r.height} * source.weight;
        weights += source.weight;
    }
    // With no usable source the object stays where it is.
    if (!(weights > 0.0f)) {
        return;
    }
    const Vec2 target = sum / weights;
    const Rect now = own->GetCanvasRect();
    const Vec2 pivot{now.x + own->pivot.x * now.width, now.y + own->pivot.y * now.height};
    // canvas units become the parent's own units, which its scale stretches
    Vec2 parentScale{1.0f, 1.0f};
    if (const RectTransform* parent = own->GetParentRect()) {
        const Vec3 s = parent->GetLossyScale();
        parentScale = {s.x != 0.0f ? s.x : 1.0f, s.y != 0.0f ? s.y : 1.0f};
    }
    // A gap of 30 canvas units under a parent scaled by 1.5 moves the anchored position by 20.
    if (constrainX) {
        own->anchoredPosition.x += (target.x - pivot.x) / parentScale.x;
    }
    if (constrainY) {
        own->anchoredPosition.y += (target.y - pivot.y) / parentScale.y;
    }
}

void ParentConstraint::LateUpdate() { Apply(); }

}  // namespace engine
