/*
 * Lists pointer targets in the widget registry and turns an event type into a call of the matching
 * virtual handler. A target joins in its constructor and leaves in its destructor, so being
 * disabled does not remove it. Handlers a derived class does not override do nothing.
 */
#include "engine/ui/PointerTarget.hpp"

#include "engine/ui/WidgetRegistry.hpp"

namespace engine {

PointerTarget::PointerTarget() {
    ui::WidgetRegistry::Add(ui::WidgetRegistry::Get().targets, this);
}

PointerTarget::~PointerTarget() {
    ui::WidgetRegistry::Remove(ui::WidgetRegistry::Get().targets, this);
}

// Without a default case, a value outside the enum reaches no handler.
void PointerTarget::Receive(EventTriggerType type, const PointerEventData& data) {
    switch (type) {
        case EventTriggerType::PointerEnter:
            OnPointerEnter(data);
            break;
        case EventTriggerType::PointerExit:
            OnPointerExit(data);
            break;
        case EventTriggerType::PointerDown:
            OnPointerDown(data);
            break;
        case EventTriggerType::PointerUp:
            OnPointerUp(data);
            break;
        case EventTriggerType::PointerClick:
            OnPointerClick(data);
            break;
        case EventTriggerType::BeginDrag:
            OnBeginDrag(data);
            break;
        case EventTriggerType::Drag:
            OnDrag(data);
            break;
        case EventTriggerType::EndDrag:
            OnEndDrag(data);
            break;
    }
}

}  // namespace engine
