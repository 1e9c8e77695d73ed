#pragma once

#include "engine/Math.hpp"
#include "engine/Transform.hpp"

namespace engine {

// Layout of an interface object inside its parent's rectangle, in canvas units (y up, origin bottom left).
class RectTransform : public Transform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 anchoredPosition;

    // Convenience for builders: anchors and pivot at one point, a fixed size, an offset from the anchor.
    void SetAnchored(Vec2 anchor, Vec2 size, Vec2 position = {}, Vec2 pivotPoint = {0.5f, 0.5f});
    void Stretch(float inset = 0.0f);  // fill the parent

    Rect GetLocalRect() const;  // relative to the pivot, before scale
    Rect GetCanvasRect() const; // in canvas units, parents' layout and scale applied
    RectTransform* GetParentRect() const;
};

}  // namespace engine
