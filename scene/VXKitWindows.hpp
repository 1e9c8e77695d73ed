#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.hpp"

namespace Vexkit {

// Registers the kit's window templates: the settings window with its debug window, a debug button and a flag
// of the language list.
void RegisterKitWindowTemplates();
// The kit's flags, by sprite path, for every language table the kit packs.
std::map<std::string, engine::Sprite, std::less<>> BuildKitFlags();

}  // namespace Vexkit
