#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Most hearts on the road, by map index: the add button sells none past it, so no saved train is longer.
struct HeartLimits {
    static constexpr std::array<int32_t, 10> ADD_HEART_LIMIT_STEPS = {6, 9, 12, 15, 21, 24, 25, 26, 35, 50};

    // The limit of `mapIndex`; a map index past the table takes the last one, a negative one the first.
    static constexpr int32_t ForMap(int32_t mapIndex) {
        if (mapIndex < 0) {
            return ADD_HEART_LIMIT_STEPS.front();
        }
        const auto index = static_cast<std::size_t>(mapIndex);
        return index < ADD_HEART_LIMIT_STEPS.size() ? ADD_HEART_LIMIT_STEPS[index] : ADD_HEART_LIMIT_STEPS.back();
    }
};
