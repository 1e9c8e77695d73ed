#pragma once

#include <array>
#include <cstddef>
#include <cstddef>
#include <cstdint>

// Most flirt spots on the road, by map index. Every map must offer at least this many slots, or the
// spots bought past its slot count stay hidden there. The new-flirt button reads the same table.
struct FlirtLimits {
    static constexpr std::array<int32_t, 10> FLIRT_LIMITS = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30};

    // The limit of `mapIndex`; a map index past the table (more maps than limits) takes the last one.
    static constexpr int32_t ForMap(int32_t mapIndex) {
        if (mapIndex < 0) {
            return FLIRT_LIMITS.front();
        }
        const auto index = static_cast<std::size_t>(mapIndex);
        return index < FLIRT_LIMITS.size() ? FLIRT_LIMITS[index] : FLIRT_LIMITS.back();
    }
};
