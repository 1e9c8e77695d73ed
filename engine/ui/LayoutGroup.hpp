#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool operator==(const RectOffset&) const = default;
};

// Arranges the active children of its rectangle in a column or a row, in sibling order, in the engine's
// layout phase while it is active and enabled, whenever its rectangle, its settings or its children changed
// since it last did. Children keep their size along an axis the group does not control; along a controlled
// axis they fill the cross size, or share the length equally.
class LayoutGroup : public Behaviour {
public:
    enum class Axis { Horizontal, Vertical };

    RectOffset padding;
    float spacing = 0.0f;  // canvas units between neighbours
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    // The group's own length along its axis becomes what its padding, children and spacing take, growing away
    // from its pivot: a chat column anchored at its bottom grows upwards. Its anchors must not stretch that way.
    bool sizeToChildren = false;

    Axis GetAxis() const { return _axis; }
    void Rebuild();  // places the children now, enabled or not
    bool HasChangedSinceBuilt() const;  // a rebuild now could place something differently

protected:
    explicit LayoutGroup(Axis axis) : _axis(axis) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    // What a build reads and writes: equal before and after a frame, the build would change nothing.
    struct ChildState {
        uint64_t serial = 0;
        Vec2 pivot, anchorMin, anchorMax, sizeDelta, anchoredPosition;
        bool operator==(const ChildState&) const = default;
    };
    struct State {
        Rect area;
        RectOffset padding;
        float spacing = 0.0f;
        TextAnchor childAlignment = TextAnchor::UpperLeft;
        bool childControlWidth = false;
        bool childControlHeight = false;
        bool sizeToChildren = false;
        std::vector<ChildState> children;
        bool operator==(const State&) const = default;
    };

    void PlaceChildren();
    void FitLength(float childrenLength);
    void Capture(State& out) const;

    Axis _axis;
    bool _built = false;
    State _lastBuilt;
    mutable State _scratch;  // reused by every check, so the pass allocates nothing in a quiet frame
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
