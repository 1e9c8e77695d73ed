#pragma once

#include <vector>

#include "engine/Math.hpp"

// A list of positions kept as a settings asset for the builders; the game does not read it.
class PositionData {
public:
    std::vector<engine::Vec3> positions;
};
