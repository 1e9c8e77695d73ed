#pragma once

#include <vector>

#include "engine/Action.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

// Pointer callbacks on any raycast target: each entry runs its handlers when its kind of event arrives.
// Like any target it catches every pointer event for its object, so parents above it hear none.
class EventTrigger : public PointerTarget {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Action<const PointerEventData&> callback;
    };

    std::vector<Entry> triggers;

    Entry& AddEntry(EventTriggerType type);  // a new, empty entry at the end

protected:
    void OnPointerEnter(const PointerEventData& data) override { Run(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(const PointerEventData& data) override { Run(EventTriggerType::PointerExit, data); }
    void OnPointerDown(const PointerEventData& data) override { Run(EventTriggerType::PointerDown, data); }
    void OnPointerUp(const PointerEventData& data) override { Run(EventTriggerType::PointerUp, data); }
    void OnPointerClick(const PointerEventData& data) override { Run(EventTriggerType::PointerClick, data); }

private:
    void Run(EventTriggerType type, const PointerEventData& data) const;
};

}  // namespace engine
