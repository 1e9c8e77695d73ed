/*
 * Tracks whether a control is pressed and picks the tint that its state calls for. Pointer events
 * set two flags, held and inside, and the pressed look needs both. Whether it can be used is
 * worked out afresh at each call from its own flag and the canvas groups on its object and
 * ancestors.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/WidgetRegistry.hpp"

namespace engine {

Selectable::Selectable() {
    ui::WidgetRegistry::Add(ui::WidgetRegistry::Get().selectables, this);
}

Selectable::~Selectable() {
    ui::WidgetRegistry::Remove(ui::WidgetRegistry::Get().selectables, this);
}

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
    const auto& groups = ui::WidgetRegistry::Get().groups;
    for (const GameObject* object = &GetGameObject(); object != nullptr; object = object->GetParent()) {
        bool stop = false;
        // The inner loop finishes before `stop` counts, so a second group on the same object can
        // still refuse.
        for (const CanvasGroup* group : groups) {
            if (&group->GetGameObject() != object || !group->IsEnabled()) {
                continue;
            }
            if (!group->interactable) {
                return false;
            }
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            break;
        }
    }
    return true;
}

Color Selectable::GetTransitionTint() const {
    if (transition == Transition::None) {
        return Color::White();
    }
    if (!IsInteractable()) {
        return colors.disabledColor;
    }
    return IsPressed() ? colors.pressedColor : colors.normalColor;
}

void Selectable::OnPointerEnter(const PointerEventData& data) {
    (void)data;
    _pointerInside = true;
}

void Selectable::OnPointerExit(const PointerEventData& data) {
    (void)data;
    // The held flag stays, so sliding back over the control shows it pressed again.
    _pointerInside = false;
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    (void)data;
    // A press that starts while the control is unusable is not remembered if it becomes usable
    // later.
    _pointerDown = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    (void)data;
    _pointerDown = false;
}

void Selectable::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
}

}  // namespace engine
