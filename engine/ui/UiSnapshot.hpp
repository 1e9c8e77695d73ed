#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Math.hpp"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class PointerTarget;
}  // namespace engine

namespace engine::ui {

// A graphic as this frame draws it.
struct DrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;          // the canvas groups' alpha above it, multiplied
    bool blocksRaycasts = true;  // every canvas group above it lets the pointer hit it
    bool clipped = false;        // a mask above it: only what lies inside `clip` shows or takes the pointer
    Rect clip;                   // canvas units, the masks above it intersected
};

// The live interface at one moment: every active canvas with its graphics in drawing order (canvases by
// sorting order then scene order; inside one, the tree depth first, later siblings on top). Taken afresh for
// each frame's drawing and each pointer event, because handlers change the interface between them.
class UiSnapshot {
public:
    static UiSnapshot Capture();

    const std::vector<DrawItem>& GetItems() const { return _items; }  // back to front
    Graphic* Raycast(Vec2 canvasPoint) const;                         // the topmost raycast target, or null
    const std::vector<PointerTarget*>* FindTargets(const GameObject& object) const;  // active and enabled ones
    Color GetTint(const Graphic& graphic) const;                                     // the pressed look of a control

private:
    struct ObjectWidgets {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        bool masks = false;
        std::vector<Graphic*> graphics;
        std::vector<PointerTarget*> targets;
    };
    struct GroupState {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;
    };
    using WidgetMap = std::unordered_map<const GameObject*, ObjectWidgets>;  // looked up only, never walked

    static WidgetMap MapWidgets();
    static GroupState Apply(GroupState state, const CanvasGroup* group);
    static GroupState StateAbove(const GameObject& object, const WidgetMap& widgets);
    void Walk(const GameObject& object, const GameObject& canvasObject, GroupState state, const WidgetMap& widgets);

    std::vector<DrawItem> _items;
    std::unordered_map<const GameObject*, std::vector<PointerTarget*>> _targets;
    std::unordered_map<const Graphic*, Color> _tints;
};

}  // namespace engine::ui
