/*
 * Draws numbers from the current engine's generator; each non-empty Range takes one draw, so
 * adding or reordering calls changes what a seed produces.
 */
#include "engine/Random.hpp"

#include <random>

#include "engine/Engine.hpp"
#include "engine/EngineState.hpp"

namespace engine {
namespace {
std::mt19937_64& Generator() { return Engine::Current().GetState().random; }
}  // namespace

void Random::InitState(uint64_t seed) { Generator().seed(seed); }

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened to 64 bits first, since the full int32_t span does not fit in 32 signed bits.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(Generator()() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // The shift leaves 53 bits, which a double holds exactly; the largest draw gives 1.
    const double t = static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
