#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.hpp"

// A surface look of a model part: a name and the colour it is drawn in.
struct Material {
    std::string name;
    engine::Color color;
};

// The named materials of the hearts: "COLOR_<level>" for the levels 0..34, "COLOR_GOLDEN" and the shine,
// made from the level palette once and kept for the whole run.
class HeartMaterials {
public:
    static constexpr std::string_view GOLDEN = "COLOR_GOLDEN";
    static constexpr std::string_view HIGHLIGHT = "HEART_HIGHLIGHT";  // the shine on a heart's body

    static std::string LevelName(int32_t level);  // "COLOR_<level>"
    // Null, with a log line, for a name that is not in the table.
    static const Material* GetMaterial(std::string_view name);
};
