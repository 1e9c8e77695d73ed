#include "engine/ui/EventTrigger.hpp"

namespace engine {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
    triggers.push_back(Entry{type, {}});
    return triggers.back();
}

void EventTrigger::Run(EventTriggerType type, const PointerEventData& data) const {
    // a handler may add entries: run the lists as they stood when the event arrived
    std::vector<Action<const PointerEventData&>> matching;
    for (const Entry& entry : triggers) {
        if (entry.eventID == type) {
            matching.push_back(entry.callback);
        }
    }
    for (const auto& callback : matching) {
        callback.Invoke(data);
    }
}

}  // namespace engine
