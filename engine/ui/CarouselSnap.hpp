#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/RectTransform.hpp"

namespace engine::ui {

// The snap of a carousel of equal cards in a row, its content pivoted on the first card's left edge: the card
// nearest the middle is the one to show, and the content glides until that card is centred.

// The content's anchored x that centres card `index`.
float CarouselSlotX(size_t index, float cardWidth, float cardSpacing);
// One frame of the glide from `x` toward `target`: the share clamp(deltaSeconds x ratePerSecond, 0, 1) of
// the way.
float CarouselGlide(float x, float target, float deltaSeconds, float ratePerSecond);

struct CarouselCard {
    size_t index = 0;
    float distance = 0.0f;  // canvas units between the card's middle and the middle
};

// The card whose middle, in canvas units, is nearest `middleX` (the earlier card on a tie); `rectAt(i)` gives
// card i's rectangle, or null for a card that is missing and so never chosen; none without cards.
template <typename RectAt>
std::optional<CarouselCard> NearestCarouselCard(size_t count, float middleX, RectAt rectAt) {
    std::optional<CarouselCard> nearest;
    for (size_t i = 0; i < count; ++i) {
        const RectTransform* rect = rectAt(i);
        if (rect == nullptr) {
            continue;
        }
        const float distance = std::abs(rect->GetCanvasRect().Center().x - middleX);
        if (!nearest || distance < nearest->distance) {  // a later card wins only when strictly nearer
            nearest = CarouselCard{i, distance};
        }
    }
    return nearest;
}

}  // namespace engine::ui
