#pragma once

#include <map>
#include <optional>
#include <string>

// What the game sent to the analytics stand-in in this run.
std::optional<std::map<std::string, std::string>> LastAnalyticsEvent(const std::string& name);  // its parameters
int CountAnalyticsEvents(const std::string& name);
