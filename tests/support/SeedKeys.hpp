#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {
class PreferenceStore;
}

// A store seed from plain key texts: a key whose value reads as a whole number is stored as an int, unless it
// is one of `textKeys` (money and other big integers the game keeps as text).
std::function<void(engine::PreferenceStore&)> SeedKeys(std::map<std::string, std::string> keys,
                                                       std::set<std::string> textKeys);
