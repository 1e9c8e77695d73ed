/*
 * Builds the table of named materials on first use and finds entries by a linear search on the
 * name. Level entries are named through LevelName, which DriverRenderer also uses to ask for them,
 * so both spell a level alike. GetMaterial hands out pointers into the table, not copies.
 */
#include "road/HeartMaterials.hpp"

#include <vector>

#include "engine/Log.hpp"
#include "road/CheckpointColors.hpp"

namespace {

// a deeper gold than the texts' gold, so a golden heart still reads as a solid body
constexpr engine::Color GOLDEN_BODY = PaletteRgb(255, 200, 30);
constexpr engine::Color HIGHLIGHT = PaletteRgb(255, 240, 248);

std::vector<Material> BuildTable() {
    std::vector<Material> table;
    // Two more than the levels, for the gold and the highlight.
    table.reserve(CheckpointColors::COUNT + 2);
    for (int32_t level = 0; level < CheckpointColors::COUNT; ++level) {
        table.push_back({HeartMaterials::LevelName(level), CheckpointColors::ForLevel(level)});
    }
    table.push_back({std::string(HeartMaterials::GOLDEN), GOLDEN_BODY});
    table.push_back({std::string(HeartMaterials::HIGHLIGHT), HIGHLIGHT});
    return table;
}

const std::vector<Material>& Table() {
    // Built once and const, so the vector never reallocates and the pointers handed out stay
    // valid.
    static const std::vector<Material> table = BuildTable();
    return table;
}

}  // namespace

std::string HeartMaterials::LevelName(int32_t level) {
    return "COLOR_" + std::to_string(level);
}

const Material* HeartMaterials::GetMaterial(std::string_view name) {
    for (const Material& material : Table()) {
        if (material.name == name) {
            return &material;
        }
    }
    engine::Log::Error("HeartMaterials: no material '{}'", name);
    return nullptr;
}
