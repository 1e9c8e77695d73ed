/*
 * Places interface rectangles by walking up the parents, down from the reference screen size where
 * no parent rectangle exists. Anchors are fractions of the parent's rectangle, and sizeDelta is
 * added to the span between them. Nothing is cached, so a change to a parent shows in the next
 * call.
 */
#include "engine/RectTransform.hpp"

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"

namespace engine {

void RectTransform::SetAnchored(Vec2 anchor, Vec2 size, Vec2 position, Vec2 pivotPoint) {
    // Equal anchors span nothing, so sizeDelta becomes the size itself.
    anchorMin = anchor;
    anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
    pivot = pivotPoint;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    // The inset comes off both sides: 10 inside a parent 200 wide gives 200 - 20 = 180, and the
    // centred pivot leaves 10 at each edge.
    sizeDelta = {-2.0f * inset, -2.0f * inset};
    anchoredPosition = {};
    pivot = {0.5f, 0.5f};
}

RectTransform* RectTransform::GetParentRect() const {
    GameObject* parent = GetGameObject().GetParent();
    return parent != nullptr ? parent->GetRectTransform() : nullptr;
}

Rect RectTransform::GetLocalRect() const {
    const RectTransform* parent = GetParentRect();
    Vec2 parentSize{Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT};
    if (parent != nullptr) {
        const Rect parentRect = parent->GetLocalRect();
        parentSize = {parentRect.width, parentRect.height};
    }
    const float w = (anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x;
    const float h = (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y;
    // Measured from the pivot and without any scale: a width of 180 with pivot 0.5 starts at -90.
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Rect RectTransform::GetCanvasRect() const {
    const RectTransform* parent = GetParentRect();
    Rect parentRect{0.0f, 0.0f, Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT};
    Vec2 parentScale{1.0f, 1.0f};
    if (parent != nullptr) {
        parentRect = parent->GetCanvasRect();
        const Vec3 s = parent->GetLossyScale();
        parentScale = {s.x, s.y};
    }
    // The parent's canvas rectangle is already scaled; anchors sit inside it, our own size scales with it.
    const Vec2 anchorLow{parentRect.x + anchorMin.x * parentRect.width, parentRect.y + anchorMin.y * parentRect.height};
    const Vec2 anchorHigh{parentRect.x + anchorMax.x * parentRect.width, parentRect.y + anchorMax.y * parentRect.height};
    const Vec3 ownScale = GetLocalScale();
    // The anchor span already carries the parent's scale, while sizeDelta does not and is scaled
    // here; the element's own scale then applies to both.
    const float w = ((anchorHigh.x - anchorLow.x) + sizeDelta.x * parentScale.x) * ownScale.x;
    const float h = ((anchorHigh.y - anchorLow.y) + sizeDelta.y * parentScale.y) * ownScale.y;
    const Vec3 local = GetLocalPosition();
    // The pivot point lies at the pivot's fraction of the anchor span, moved by both offsets in
    // the parent's scale. Own scale is left out, so scaling grows the rectangle around its pivot.
    const float px = anchorLow.x + (anchorHigh.x - anchorLow.x) * pivot.x + (anchoredPosition.x + local.x) * parentScale.x;
    const float py = anchorLow.y + (anchorHigh.y - anchorLow.y) * pivot.y + (anchoredPosition.y + local.y) * parentScale.y;
    return {px - pivot.x * w, py - pivot.y * h, w, h};
}

}  // namespace engine
