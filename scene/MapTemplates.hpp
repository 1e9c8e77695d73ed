#pragma once

#include <cstdint>

namespace scene {

// Registers a template "Maps/Map<n>" for every packaged map file, counting from 0 until one is missing;
// gives the count (a gap ends it).
int32_t RegisterMapTemplates();

}  // namespace scene
