/*
 * Keeps one handler list per event name, filled from EVENT_NAMES in OnCreate, which must run
 * before anyone subscribes. Subscribing and unsubscribing go through a lookup that throws on an
 * unknown name, while triggering only logs it.
 */
#include "framework/EventManager.hpp"

#include <stdexcept>

#include "engine/Log.hpp"

namespace {
engine::Action<>& Lookup(std::map<std::string, engine::Action<>, std::less<>>& table, std::string_view name) {
    auto it = table.find(name);
    if (it == table.end()) {
        throw std::out_of_range("EventManager: no event named '" + std::string(name) + "'");
    }
    return it->second;
}
}  // namespace

void EventManager::OnCreate() {
    for (const char* name : EVENT_NAMES) {
        engine::Action<>& list = eventDictionary[name];
        // Creating the table again drops the handlers subscribed before.
        list.Clear();
        // every list starts with a do-nothing handler, so a trigger always has a list to run
        list.Add(engine::MakeHandler<>([] {}));
    }
}

void EventManager::SubscribeToEvent(std::string_view eventName, engine::Handler<> action) {
    Lookup(eventDictionary, eventName).Add(std::move(action));
}

void EventManager::UnsubscribeFromEvent(std::string_view eventName, const engine::Handler<>& action) {
    // Removal goes by key, so the caller must keep the handler it subscribed, or at least its key.
    Lookup(eventDictionary, eventName).Remove(action.key);
}

void EventManager::TriggerEvent(std::string_view eventName) {
    auto it = eventDictionary.find(eventName);
    if (it == eventDictionary.end()) {
        engine::Log::Error("ERROR: Event not setup");
        return;
    }
    it->second.Invoke();
}
