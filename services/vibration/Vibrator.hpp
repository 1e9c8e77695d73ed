#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace services::vibration {

// The phone's vibrator, on a desktop that has none: it records every pulse, refuses what the phone refuses,
// and shakes the window's picture for as long as the pulse lasts so that a switch has feedback.
class Vibrator {
public:
    struct Pulse {
        int64_t durationMs;
        int32_t amplitude;  // 1..255; in a pattern, 0 is a pause
    };

    static constexpr int32_t MIN_AMPLITUDE = 1;
    static constexpr int32_t MAX_AMPLITUDE = 255;

    bool HasVibrator() const { return true; }
    // One pulse; an amplitude outside 1..255 or a duration of 0 or less is refused (false, nothing recorded).
    bool Vibrate(int64_t durationMs, int32_t amplitude);
    // Pulses and pauses of the given lengths; refused whole when the lengths differ, a timing is negative or an
    // amplitude is outside 0..255.
    bool VibratePattern(std::span<const int64_t> timingsMs, std::span<const int32_t> amplitudes);

    const std::vector<Pulse>& GetPulses() const { return _pulses; }

private:
    void Shake(int64_t durationMs) const;

    std::vector<Pulse> _pulses;
};

}  // namespace services::vibration
