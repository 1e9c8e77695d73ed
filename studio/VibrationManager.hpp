#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "framework/BrisqBehaviour.hpp"

namespace services::vibration {
class Vibrator;
}

// Vibration of the device: one-shot pulses and patterns, silent while muted. The game uses one strong pulse,
// as feedback of the settings menu's vibration switch.
class VibrationManager : public BrisqBehaviour {
public:
    static constexpr int32_t DEFAULT_AMPLITUDE = 128;

    VibrationManager();
    ~VibrationManager() override;

    void VibrateLight() { VibrateCustom(50, DEFAULT_AMPLITUDE); }
    void VibrateNormal() { VibrateCustom(150, DEFAULT_AMPLITUDE); }
    void VibrateHard() { VibrateCustom(300, DEFAULT_AMPLITUDE); }
    void VibrateCustom(int64_t durationMs, int32_t amplitude);
    void Vibrate(int64_t durationMs);  // needs only a vibrator: muting does not hold it
    void VibratePattern(std::span<const int64_t> timingsMs, std::span<const int32_t> amplitudes);

    bool IsMuted = true;  // every run starts muted; only the settings switch changes it, for this run
    bool IsSupported() const { return isVibrationSupported; }
    services::vibration::Vibrator* GetVibrator() const { return vibrator.get(); }  // the device's service

protected:
    void OnCreate() override;

private:
    services::vibration::Vibrator* TakeVibrator();

    bool isVibrationSupported = true;
    std::unique_ptr<services::vibration::Vibrator> vibrator;
};
