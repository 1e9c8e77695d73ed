/*
 * Looks up recorded analytics events by exact name, searching from the newest for the last one's
 * parameters, so an event never sent gives nullopt instead of an empty map.
 */
#include "tests/support/RecordedEvents.hpp"

#include "services/analytics/Analytics.hpp"

std::optional<std::map<std::string, std::string>> LastAnalyticsEvent(const std::string& name) {
    const auto& events = services::Analytics::Recorded();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->name == name) {
            return it->parameters;
        }
    }
    return std::nullopt;
}

int CountAnalyticsEvents(const std::string& name) {
    int count = 0;
    for (const auto& event : services::Analytics::Recorded()) {
        count += event.name == name ? 1 : 0;
    }
    return count;
}
