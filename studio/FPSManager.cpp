#include "studio/FPSManager.hpp"

#include "engine/Time.hpp"

float FPSManager::CalculateAverageFPS() const { return fpsCount > 0 ? fpsSum / static_cast<float>(fpsCount) : 0.0f; }

void FPSManager::Start() { StartRoutine(UpdateFPS()); }

void FPSManager::OnApplicationPause(bool paused) {
    if (!paused) {
        _backFromBackground = true;
    }
}

// Real frame time, not game time: an advertisement holds the time scale at 0, and game time would then
// pour every frame shown meanwhile into one sample of thousands of frames a second.
engine::Routine FPSManager::UpdateFPS() {
    float elapsed = 0.0f;
    int32_t frames = 0;
    while (true) {
        if (_backFromBackground) {
            _backFromBackground = false;
            elapsed = 0.0f;
            frames = 0;
        } else {
            if (elapsed >= updateInterval) {
                fpsSum += static_cast<float>(frames) / elapsed;
                ++fpsCount;
                elapsed = 0.0f;
                frames = 0;
            }
            elapsed += engine::Time::unscaledDeltaTime();
            ++frames;
        }
        co_await engine::NextFrame{};
    }
}
