#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Animator;
class Image;
class RectTransform;
}  // namespace engine

// Poses the tutorial hand's picture after its animator's state: "HandTap" taps down and up, "HandHold"
// presses and stays pressed with a slow pulse.
class TutorialHand : public engine::Behaviour {
public:
    static constexpr float TAP_SECONDS = 0.9f;    // one tap, down and up
    static constexpr float PULSE_SECONDS = 1.2f;  // one breath of the held press
    static constexpr float TAP_DROP = 28.0f;      // canvas units the fingertip travels

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> picture;
    engine::Sprite tapSprite;
    engine::Sprite holdSprite;

protected:
    void LateUpdate() override;

private:
    bool _showsHold = false;
    bool _posed = false;  // the picture was set once
};
