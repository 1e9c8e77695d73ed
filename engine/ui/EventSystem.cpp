/*
 * Turns raw pointer events into calls on pointer targets. Process hands each event to Press, Move
 * or Release, which share one record per pointer id, made by a press and erased by a release. Each
 * of them looks up the objects under the point afresh, lets UpdateHover compare hovered objects
 * with the previous ones, and delivers through Send. Handlers may destroy objects between two
 * deliveries, so objects are held as Ref and tested again before use.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <exception>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSnapshot.hpp"
#include "engine/ui/WidgetRegistry.hpp"

namespace engine {
namespace {

bool Contains(const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

}  // namespace

void EventSystem::Process(const std::vector<input::PointerEvent>& events) {
    for (const input::PointerEvent& e : events) {
        switch (e.action) {
            case PointerAction::Press:
                Press(e.pointerId, e.position);
                break;
            case PointerAction::Move:
                Move(e.pointerId, e.position);
                break;
            case PointerAction::Release:
                Release(e.pointerId, e.position, false);
                break;
            case PointerAction::Cancel:
                Release(e.pointerId, e.position, true);
                break;
        }
    }
}

Graphic* EventSystem::RaycastScreen(Vec2 screenPoint) {
    return ui::UiSnapshot::Capture().Raycast(ui::CanvasScaling::ForScreen().ScreenToCanvas(screenPoint));
}

bool EventSystem::IsScreenPointOverUi(Vec2 screenPoint) {
    return RaycastScreen(screenPoint) != nullptr;
}

// Climbs from the topmost hit to the root, using one snapshot for both the hit and the targets.
// The result runs innermost first and is empty when nothing is hit.
std::vector<Ref<GameObject>> EventSystem::ObjectsUnder(Vec2 screenPoint) {
    const ui::UiSnapshot snapshot = ui::UiSnapshot::Capture();
    std::vector<Ref<GameObject>> chain;
    const Graphic* hit = snapshot.Raycast(ui::CanvasScaling::ForScreen().ScreenToCanvas(screenPoint));
    for (GameObject* o = hit != nullptr ? &hit->GetGameObject() : nullptr; o != nullptr; o = o->GetParent()) {
        if (snapshot.FindTargets(*o) != nullptr) {
            chain.emplace_back(o);
        }
    }
    return chain;
}

// Looks only at active, enabled targets on this very object; walking up the parents is left to the
// caller.
bool EventSystem::TakesDrag(const GameObject& object, bool fromPress) {
    for (const PointerTarget* t : ui::WidgetRegistry::Get().targets) {
        if (&t->GetGameObject() == &object && t->IsActiveAndEnabled() &&
            (fromPress ? t->TakesDragFromPress() : t->TakesDrag())) {
            return true;
        }
    }
    return false;
}

void EventSystem::Send(const Ref<GameObject>& object, EventTriggerType type, const PointerEventData& data) {
    if (!object) {
        return;
    }
    // Copied out of the registry before any handler runs, since a handler that creates or destroys
    // widgets would change the list being walked. The sort by serial then gives a fixed order.
    std::vector<Ref<PointerTarget>> targets;
    for (PointerTarget* t : ui::WidgetRegistry::Get().targets) {
        if (&t->GetGameObject() == object.Get()) {
            targets.emplace_back(t);
        }
    }
    std::sort(targets.begin(), targets.end(),
              [](const Ref<PointerTarget>& a, const Ref<PointerTarget>& b) { return a->GetSerial() < b->GetSerial(); });
    for (const Ref<PointerTarget>& target : targets) {
        // an earlier handler may have hidden or destroyed the rest
        if (!target || !target->IsActiveAndEnabled()) {
            continue;
        }
        try {
            target->Receive(type, data);
        } catch (const std::exception& e) {
            // A failing handler is logged and the object's other targets still hear the event.
            Log::Error("EventSystem: pointer handler of '{}' failed: {}", target->GetName(), e.what());
        }
    }
}

void EventSystem::Press(int pointerId, Vec2 position) {
    Pointer& pointer = _pointers[pointerId];
    // Starts from a blank record, so nothing of an earlier press under this id carries over.
    pointer = Pointer{};
    pointer.pressPosition = position;
    pointer.lastPosition = position;
    const PointerEventData data{pointerId, position, position, {}};
    const std::vector<Ref<GameObject>> chain = ObjectsUnder(position);
    const auto dragging =
        std::find_if(chain.begin(), chain.end(), [](const Ref<GameObject>& o) { return o && TakesDrag(*o, false); });
    if (dragging != chain.end()) {
        pointer.dragHandler = *dragging;
    }
    UpdateHover(pointer, chain, data);
    if (!chain.empty() && chain.front()) {
        pointer.pressed = chain.front();
        Send(pointer.pressed, EventTriggerType::PointerDown, data);
    }
    // Tested again because the enter and down handlers have run since the handler was chosen and
    // may have destroyed it.
    if (pointer.dragHandler && TakesDrag(*pointer.dragHandler, true)) {
        pointer.dragging = true;
        Send(pointer.dragHandler, EventTriggerType::BeginDrag, data);
    }
}

void EventSystem::Move(int pointerId, Vec2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) {
        return;
    }
    Pointer& pointer = it->second;
    const PointerEventData data{pointerId, position, pointer.pressPosition, position - pointer.lastPosition};
    // Updated only after data has taken its delta: a move from x = 100 to 104 reports 4.
    pointer.lastPosition = position;
    UpdateHover(pointer, ObjectsUnder(position), data);
    if (!pointer.dragHandler) {
        return;
    }
    if (!pointer.dragging) {
        // Measured from the press, so slow movement adds up: two moves of 6 pixels the same way
        // begin the drag at 12. That second move is then also sent as a Drag, with a delta of 6.
        if ((position - pointer.pressPosition).Length() < DRAG_THRESHOLD) {
            return;
        }
        pointer.dragging = true;
        Send(pointer.dragHandler, EventTriggerType::BeginDrag, data);
    }
    Send(pointer.dragHandler, EventTriggerType::Drag, data);
}

void EventSystem::Release(int pointerId, Vec2 position, bool cancelled) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) {
        return;
    }
    // The record leaves the map before any handler runs; the rest of the release works on this
    // local copy.
    Pointer pointer = std::move(it->second);
    _pointers.erase(it);
    const PointerEventData data{pointerId, position, pointer.pressPosition, position - pointer.lastPosition};
    const std::vector<Ref<GameObject>> chain = ObjectsUnder(position);
    if (pointer.dragging) {
        Send(pointer.dragHandler, EventTriggerType::EndDrag, data);
    }
    if (pointer.pressed) {
        Send(pointer.pressed, EventTriggerType::PointerUp, data);
        // The chain was taken before the EndDrag and PointerUp handlers ran, so its front may be
        // gone by now and is tested before the comparison.
        if (!cancelled && !pointer.dragging && !chain.empty() && chain.front() && chain.front() == pointer.pressed) {
            Send(pointer.pressed, EventTriggerType::PointerClick, data);
        }
    }
    UpdateHover(pointer, {}, data);
}

// Stores the new list, then sends exits innermost first and enters outermost first. Going from
// {icon, panel} to {button, panel}, icon hears the exit and button the enter, while panel, being
// in both, hears nothing.
void EventSystem::UpdateHover(Pointer& pointer, const std::vector<Ref<GameObject>>& now, const PointerEventData& data) {
    const std::vector<Ref<GameObject>> before = std::move(pointer.hovered);
    pointer.hovered = now;
    for (const Ref<GameObject>& object : before) {
        if (object && !Contains(now, object)) {
            Send(object, EventTriggerType::PointerExit, data);
        }
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (*it && !Contains(before, *it)) {
            Send(*it, EventTriggerType::PointerEnter, data);
        }
    }
}

}  // namespace engine
