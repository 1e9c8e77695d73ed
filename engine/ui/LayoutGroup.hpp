#pragma once

#include "engine/Behaviour.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Arranges the active children of its rectangle in a column or a row, in sibling order, in the layout
// phase of every frame while it is active and enabled. Children keep their size along an axis the group
// does not control; along a controlled axis they fill the cross size, or share the length equally.
class LayoutGroup : public Behaviour {
public:
    enum class Axis { Horizontal, Vertical };

    RectOffset padding;
    float spacing = 0.0f;  // canvas units between neighbours
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;

    Axis GetAxis() const { return _axis; }
    void Rebuild();  // places the children now, enabled or not

protected:
    explicit LayoutGroup(Axis axis) : _axis(axis) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    Axis _axis;
    int _layoutHook = 0;  // the engine's layout-phase hook while enabled
};

// Children from top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

// Children from left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

// Lays out, parents first, every active and enabled layout group in `root`'s branch, at once.
void ForceRebuildLayoutImmediate(RectTransform& root);

}  // namespace engine
