#pragma once

#include <cstdint>

#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// One floating amount over a flirt spot: it rises from below the spot, fades in, shows briefly, fades out and
// goes back to its pool. Its values are a function of its own clock, exactly as the tweens of that motion
// would write them, so a spot moves all of its amounts in one loop a frame instead of five tweens each.
class RisingAmount {
public:
    static constexpr float START_Y = -0.5f;  // local height it starts from
    static constexpr float RISE_HEIGHT = 1.15f;
    static constexpr float RISE_SECONDS = 1.5f;  // out-circ
    static constexpr float FADE_IN_SECONDS = 0.15f;
    static constexpr float HOLD_SECONDS = 0.75f;
    static constexpr float FADE_OUT_SECONDS = 0.35f;

    RisingAmount(engine::GameObject& popup, engine::Text& text, int64_t startFrame);

    // Moves on by one frame's step, from the frame after the one it started in. False once it has faded out
    // and left (its popup inactive again), or its popup has gone or been taken by someone else.
    bool Advance(double stepSeconds, int64_t frame, const engine::GameObject* parent);
    bool Shows(const engine::GameObject& popup) const { return _popup.Get() == &popup; }

    // The local height and the alpha after `elapsedSeconds` of its clock.
    static float HeightAt(double elapsedSeconds);
    static float AlphaAt(double elapsedSeconds);
    static double Seconds();  // from the start to the moment it leaves

private:
    // A spot moves a hundred of these a frame: kept addresses let their objects' reads overlap.
    engine::DirectRef<engine::GameObject> _popup;
    engine::DirectRef<engine::Transform> _transform;
    engine::DirectRef<engine::Text> _text;
    int64_t _startFrame = 0;
    double _elapsedSeconds = 0.0;
    uint32_t _alphaBits = 0xFFFFFFFFu;  // of the alpha it last wrote (a NaN at first): the hold writes one value
};
