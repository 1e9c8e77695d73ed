#pragma once

#include <cstdint>

namespace engine {

// The time of the current frame, read by game code; the engine advances it at the start of each frame.
class Time {
public:
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;  // a long frame never moves the game further

    static float deltaTime();          // scaled and capped
    static float unscaledDeltaTime();  // real seconds since the previous frame, background span included
    static float timeScale();
    static void SetTimeScale(float scale);  // restored exactly by whoever saved it
    static double time();              // game seconds since start
    static double unscaledTime();      // real seconds since start, frozen within a frame
    static double realtimeSinceStartup();  // read from the clock at the call
    static int64_t frameCount();
};

}  // namespace engine
