#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The entry of a per-map table for `mapIndex`: an index past the table (more maps than entries) takes the last
// entry, a negative one the first.
template <std::size_t N>
constexpr int32_t ForMapIndex(const std::array<int32_t, N>& table, int32_t mapIndex) {
    if (mapIndex < 0) {
        return table.front();
    }
    const auto index = static_cast<std::size_t>(mapIndex);
    return index < N ? table[index] : table.back();
}
