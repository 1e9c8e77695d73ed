/*
 * Takes the live widgets out of the registry and turns them into a flat list of graphics, back to
 * front, plus lookup tables for pointer targets and tints. Capture groups the widgets by object,
 * picks and sorts the canvases that start a drawing of their own, then walks each one's tree,
 * handing alpha, raycast blocking and clip down to the children. Raycast reads the same list
 * backwards, so what is hit agrees with what is drawn on top. The result holds raw pointers to
 * widgets, so it must not outlive them.
 */
#include "engine/ui/UiSnapshot.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerTarget.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/WidgetRegistry.hpp"

namespace engine::ui {
namespace {

// The registry lists widgets from construction to destruction, so disabled ones and ones outside
// the scene must be filtered out here.
bool IsLive(const Behaviour& b) {
    return b.GetGameObject().IsInScene() && b.IsActiveAndEnabled();
}

// An empty overlap keeps its place with no size, so nothing inside it shows.
Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    // Clamping to `left` keeps the width from going negative: spans 0..10 and 20..25 give left 20
    // and right max(20, 10) = 20, so width 0.
    const float right = std::max(left, std::min(a.x + a.width, b.x + b.width));
    const float top = std::max(bottom, std::min(a.y + a.height, b.y + b.height));
    return {left, bottom, right - left, top - bottom};
}

// Sibling indices from the root down to the object. Vectors compare element by element, so {0}
// sorts before {0, 2}, and that before {1}: a parent comes before its children, and those before
// the parent's next sibling.
std::vector<size_t> ScenePath(const GameObject& object) {
    std::vector<size_t> path;
    for (const GameObject* o = &object; o != nullptr; o = o->GetParent()) {
        path.push_back(o->GetSiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// Keyed by object, so Walk needs one lookup for everything an object carries. An object without a
// live widget gets no entry.
UiSnapshot::WidgetMap UiSnapshot::MapWidgets() {
    const WidgetRegistry& registry = WidgetRegistry::Get();
    WidgetMap widgets;
    for (Canvas* canvas : registry.canvases) {
        if (IsLive(*canvas)) {
            widgets[&canvas->GetGameObject()].canvas = canvas;
        }
    }
    for (CanvasGroup* group : registry.groups) {
        if (IsLive(*group)) {
            widgets[&group->GetGameObject()].group = group;
        }
    }
    for (RectMask* mask : registry.masks) {
        // Walk reads the mask's rectangle without a null check, so a mask without a RectTransform
        // must not enter the map. The graphics below are filtered for the same reason: Raycast
        // dereferences theirs.
        if (IsLive(*mask) && mask->GetGameObject().GetRectTransform() != nullptr) {
            widgets[&mask->GetGameObject()].masks = true;
        }
    }
    for (Graphic* graphic : registry.graphics) {
        if (IsLive(*graphic) && graphic->GetRectTransform() != nullptr) {
            widgets[&graphic->GetGameObject()].graphics.push_back(graphic);
        }
    }
    for (PointerTarget* target : registry.targets) {
        if (IsLive(*target)) {
            widgets[&target->GetGameObject()].targets.push_back(target);
        }
    }
    // The registry's order is not the objects' component order: restore it where it shows.
    auto bySerial = [](const Object* a, const Object* b) { return a->GetSerial() < b->GetSerial(); };
    // Removal from the registry moves the last widget into the gap, which is how its order drifts.
    // Each entry is sorted by itself, so the map's own unspecified order does not matter.
    for (auto& [object, entry] : widgets) {
        std::sort(entry.graphics.begin(), entry.graphics.end(), bySerial);
        std::sort(entry.targets.begin(), entry.targets.end(), bySerial);
    }
    return widgets;
}

// Combines what comes from above with one object's group. A group of alpha 0.5 under another of
// 0.5 gives 0.25, or 0.5 if it ignores its parents. No group leaves the state as it was.
UiSnapshot::GroupState UiSnapshot::Apply(GroupState state, const CanvasGroup* group) {
    if (group == nullptr) {
        return state;
    }
    // Only alpha and raycast blocking start over; the clip comes from masks, not groups, and
    // carries on.
    if (group->ignoreParentGroups) {
        return {group->alpha, group->blocksRaycasts, state.clipped, state.clip};
    }
    return {state.alpha * group->alpha, state.blocksRaycasts && group->blocksRaycasts, state.clipped, state.clip};
}

// The state a root canvas starts from. Its own group is left out, because Walk applies it on
// entering the object and it would otherwise count twice. Only groups are gathered, so the clip
// starts unset.
UiSnapshot::GroupState UiSnapshot::StateAbove(const GameObject& object, const WidgetMap& widgets) {
    std::vector<const CanvasGroup*> above;
    for (const GameObject* o = object.GetParent(); o != nullptr; o = o->GetParent()) {
        if (auto it = widgets.find(o); it != widgets.end() && it->second.group != nullptr) {
            above.push_back(it->second.group);
        }
    }
    GroupState state;
    // Collected from the object upwards but applied from the top down: a group that ignores its
    // parents must discard what came before it, not what follows.
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        state = Apply(state, *it);
    }
    return state;
}

UiSnapshot UiSnapshot::Capture() {
    UiSnapshot snapshot;
    const WidgetMap widgets = MapWidgets();
    struct Root {
        const Canvas* canvas;
        std::vector<size_t> path;
    };
    std::vector<Root> roots;
    for (Canvas* canvas : WidgetRegistry::Get().canvases) {
        const GameObject& object = canvas->GetGameObject();
        if (!IsLive(*canvas)) {
            continue;
        }
        bool nested = false;
        // Only live canvases are in the map, so a disabled canvas above does not make this one
        // nested.
        for (const GameObject* o = object.GetParent(); o != nullptr && !nested; o = o->GetParent()) {
            auto it = widgets.find(o);
            nested = it != widgets.end() && it->second.canvas != nullptr;
        }
        // A nested canvas without its own sorting is drawn during the outer canvas's walk; making
        // it a root as well would list its graphics twice.
        if (!nested || canvas->overrideSorting) {
            roots.push_back({canvas, ScenePath(object)});
        }
    }
    // Equal sorting orders fall back to the scene path, so the outcome does not depend on registry
    // order.
    std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        return a.canvas->sortingOrder != b.canvas->sortingOrder ? a.canvas->sortingOrder < b.canvas->sortingOrder
                                                                : a.path < b.path;
    });
    for (const Root& root : roots) {
        const GameObject& object = root.canvas->GetGameObject();
        snapshot.Walk(object, object, StateAbove(object, widgets), widgets);
    }
    for (const auto& [object, entry] : widgets) {
        if (!entry.targets.empty()) {
            snapshot._targets[object] = entry.targets;
        }
    }
    // A control without a target graphic tints the first graphic on its own object, the one with
    // the lowest serial; with neither, it adds no tint.
    for (const Selectable* selectable : WidgetRegistry::Get().selectables) {
        if (!IsLive(*selectable) || selectable->transition == Selectable::Transition::None) {
            continue;
        }
        const Graphic* target = selectable->targetGraphic.Get();
        if (target == nullptr) {
            auto it = widgets.find(&selectable->GetGameObject());
            target = it != widgets.end() && !it->second.graphics.empty() ? it->second.graphics.front() : nullptr;
        }
        if (target != nullptr) {
            snapshot._tints[target] = selectable->GetTransitionTint();
        }
    }
    return snapshot;
}

// Emits an object's graphics before its children's, so children land on top. `state` is passed by
// value, so what one branch changes never reaches its siblings.
void UiSnapshot::Walk(const GameObject& object, const GameObject& canvasObject, GroupState state,
                      const WidgetMap& widgets) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (auto it = widgets.find(&object); it != widgets.end()) {
        const ObjectWidgets& entry = it->second;
        // The object the walk started from is exempt, or a canvas with its own sorting would
        // return here and draw nothing.
        if (&object != &canvasObject && entry.canvas != nullptr && entry.canvas->overrideSorting) {
            return;  // drawn by its own sorting order
        }
        state = Apply(state, entry.group);
        // The clip is narrowed before the graphics are added, so a mask also clips graphics on its
        // own object. Nested masks spanning 0..100 and 50..150 leave 50..100.
        if (entry.masks) {
            const Rect own = object.GetRectTransform()->GetCanvasRect();
            state.clip = state.clipped ? Intersect(state.clip, own) : own;
            state.clipped = true;
        }
        for (Graphic* graphic : entry.graphics) {
            _items.push_back({graphic, state.alpha, state.blocksRaycasts, state.clipped, state.clip});
        }
    }
    for (const auto& child : object.GetChildren()) {
        Walk(*child, canvasObject, state, widgets);
    }
}

Graphic* UiSnapshot::Raycast(Vec2 canvasPoint) const {
    // Last drawn is topmost, so the first match from the back wins. A graphic that fails a test
    // lets the pointer through to those below it.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        Graphic* graphic = it->graphic;
        if (graphic->raycastTarget && it->blocksRaycasts && (!it->clipped || it->clip.Contains(canvasPoint)) &&
            graphic->GetRectTransform()->GetCanvasRect().Contains(canvasPoint)) {
            return graphic;
        }
    }
    return nullptr;
}

// The pointer leads into this snapshot's own table and is valid only as long as the snapshot; null
// means no live target on the object.
const std::vector<PointerTarget*>* UiSnapshot::FindTargets(const GameObject& object) const {
    auto it = _targets.find(&object);
    return it != _targets.end() ? &it->second : nullptr;
}

Color UiSnapshot::GetTint(const Graphic& graphic) const {
    auto it = _tints.find(&graphic);
    return it != _tints.end() ? it->second : Color::White();
}

}  // namespace engine::ui
