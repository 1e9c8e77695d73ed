#pragma once

#include <string>
#include <string_view>

#include "engine/JsonUtility.hpp"
#include "sdk/AnalyticsData.hpp"

// The session report's JSON: members in the records' order, texts never set as null, numbers as numbers, the
// events as an object, and the attribution record under its vendor's name.
namespace AnalyticsJson {

engine::JsonValue Session(const SessionData& session, std::string_view vendorName);
std::string Write(const AppData& app, std::string_view vendorName);

}  // namespace AnalyticsJson
