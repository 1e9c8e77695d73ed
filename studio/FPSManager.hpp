#pragma once

#include <cstdint>

#include "framework/BrisqBehaviour.hpp"

// Samples the frame rate every quarter second for the whole run; the visits report the average.
class FPSManager : public BrisqBehaviour {
public:
    float CalculateAverageFPS() const;  // 0 while there is no sample

    float fpsSum = 0.0f;
    int32_t fpsCount = 0;
    float updateInterval = 0.25f;  // seconds of real time a sample spans

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine UpdateFPS();

    bool _backFromBackground = false;  // the next frame's real duration is the time away: not a frame
};
