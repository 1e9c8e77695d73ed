#pragma once

#include <cstdint>
#include <limits>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class Graphic;
class Transform;
}  // namespace engine

// An emote over a flirt spot: it grows, hops once while it fades, and goes back to its pool. Its values are a
// function of its own clock, exactly as the tweens of that motion would write them.
class EmoteHop {
public:
    static constexpr engine::Vec3 START_SCALE{0.5f, 0.5f, 1.0f};
    static constexpr float GROW_SCALE = 1.4f;
    static constexpr float GROW_SECONDS = 1.0f;
    static constexpr float HOP_HEIGHT = 0.75f;
    static constexpr float HOP_SECONDS = 2.15f;  // then it leaves
    static constexpr float FADE_DELAY_SECONDS = 1.0f;
    static constexpr float FADE_SECONDS = 0.5f;

    // `picture` may be none: then only the emote's transform moves.
    EmoteHop(engine::GameObject& emote, engine::Graphic* picture, int64_t startFrame);

    // Moves on by one frame's step, from the frame after the one it started in. False once it has hopped and
    // left (its emote inactive again), or its emote has gone or been taken by someone else.
    bool Advance(double stepSeconds, int64_t frame, const engine::GameObject* parent);
    bool Shows(const engine::GameObject& emote) const { return _emote.Get() == &emote; }

    static engine::Vec3 ScaleAt(double elapsedSeconds);
    static engine::Vec3 PositionAt(double elapsedSeconds);  // local, from and back to the origin
    static float AlphaAt(double elapsedSeconds);

private:
    engine::DirectRef<engine::GameObject> _emote;
    engine::DirectRef<engine::Transform> _transform;
    engine::DirectRef<engine::Graphic> _picture;
    bool _hasPicture = false;
    int64_t _startFrame = 0;
    double _elapsedSeconds = 0.0;
    // What it last wrote (a NaN at first): the fade waits at 1 and the growth ends long before the hop does.
    uint32_t _alphaBits = 0xFFFFFFFFu;
    engine::Vec3 _scale{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};
};

// The object of a transform handle, kept for as long as the handle stays the same one: a spot's pass tests
// every frame that its records still hang under it, and this reads a slot where the handle would read the
// transform too.
class KeptParent {
public:
    const engine::GameObject* Of(const engine::Ref<engine::Transform>& handle);

private:
    engine::Ref<engine::Transform> _handle;
    engine::DirectRef<engine::GameObject> _object;
};

// A spot's squash, stretch and settle as a heart crosses it, as a function of its own clock.
class SpotBounce {
public:
    static constexpr engine::Vec3 SQUASH{1.1f, 0.85f, 1.1f};
    static constexpr engine::Vec3 STRETCH{0.85f, 1.15f, 0.85f};
    static constexpr float STRETCH_SECONDS = 0.35f;
    static constexpr float SETTLE_SECONDS = 0.5f;

    SpotBounce() = default;
    SpotBounce(engine::Transform& bounceable, int64_t startFrame);

    // False once it has settled, or its transform has gone.
    bool Advance(double stepSeconds, int64_t frame);
    bool IsRunning() const { return _running; }

    static engine::Vec3 ScaleAt(double elapsedSeconds);

private:
    engine::DirectRef<engine::Transform> _bounceable;
    int64_t _startFrame = 0;
    double _elapsedSeconds = 0.0;
    bool _running = false;
};
