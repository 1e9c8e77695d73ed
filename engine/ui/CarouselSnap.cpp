/*
 * Computes a carousel's resting positions and the steps toward them, keeping no state.
 */
#include "engine/ui/CarouselSnap.hpp"

#include <algorithm>

namespace engine::ui {

float CarouselSlotX(size_t index, float cardWidth, float cardSpacing) {
    const auto slot = static_cast<float>(index);
    // Cards 100 wide and 20 apart put card 2 at -50 - 200 - 40 = -290.
    return -cardWidth / 2.0f - slot * cardWidth - slot * cardSpacing;
}

float CarouselGlide(float x, float target, float deltaSeconds, float ratePerSecond) {
    return x + (target - x) * std::clamp(deltaSeconds * ratePerSecond, 0.0f, 1.0f);
}

}  // namespace engine::ui
