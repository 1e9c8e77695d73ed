#pragma once

#include <cstdint>

namespace engine {

// Seedable random numbers for the game: the current engine's generator, seeded by the engine at start.
class Random {
public:
    static void InitState(uint64_t seed);
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);  // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
};

}  // namespace engine
