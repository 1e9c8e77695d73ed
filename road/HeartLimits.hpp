#pragma once

#include <array>
#include <cstdint>

#include "road/MapTable.hpp"

// Most hearts on the road, by map index: the add button sells none past it, so no saved train is longer.
struct HeartLimits {
    static constexpr std::array<int32_t, 10> ADD_HEART_LIMIT_STEPS = {6, 9, 12, 15, 21, 24, 25, 26, 35, 50};

    static constexpr int32_t ForMap(int32_t mapIndex) { return ForMapIndex(ADD_HEART_LIMIT_STEPS, mapIndex); }
};
