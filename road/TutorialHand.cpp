/*
 * Each frame, after the updates, turns the animator's state name and time into a sprite, scale and
 * offset for the picture.
 */
#include "road/TutorialHand.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/ui/Image.hpp"

namespace {
constexpr float TWO_PI = 6.2831853f;
}

void TutorialHand::LateUpdate() {
    if (!animator || !picture) {
        return;
    }
    engine::RectTransform* rect = picture->GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const float t = animator->GetStateTime();
    const bool holding = animator->GetCurrentStateName() == "HandHold";
    // The sprite is assigned only on the first pass and when the state changes.
    if (holding != _showsHold || !_posed) {
        picture->sprite = holding ? holdSprite : tapSprite;
        _showsHold = holding;
        _posed = true;
    }
    if (holding) {
        // The scale swings between 0.94 and 1.06 once every 1.2 seconds.
        const float pulse = 1.0f + 0.06f * std::sin(TWO_PI * t / PULSE_SECONDS);
        rect->SetLocalScale({pulse, pulse, 1.0f});
        rect->anchoredPosition = {0.0f, -TAP_DROP};
        return;
    }
    // down fast, up slowly: a finger tapping
    const float phase = std::fmod(t, TAP_SECONDS) / TAP_SECONDS;
    // Full depth comes at 30% of the tap, 0.27 seconds in. At 0.135 seconds the phase is 0.15, so
    // down is 0.5: 14 units lower at scale 0.96.
    const float down = phase < 0.3f ? phase / 0.3f : 1.0f - (phase - 0.3f) / 0.7f;
    rect->SetLocalScale({1.0f - 0.08f * down, 1.0f - 0.08f * down, 1.0f});
    rect->anchoredPosition = {0.0f, -TAP_DROP * down};
}
