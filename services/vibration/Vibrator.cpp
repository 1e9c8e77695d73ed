#include "services/vibration/Vibrator.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/platform/Platform.hpp"

namespace services::vibration {

bool Vibrator::Vibrate(int64_t durationMs, int32_t amplitude) {
    if (amplitude < MIN_AMPLITUDE || amplitude > MAX_AMPLITUDE || durationMs <= 0) {
        engine::Log::Warning("Vibrator: refused a pulse of {} ms at amplitude {} (1..255 and a positive length)",
                             durationMs, amplitude);
        return false;
    }
    _pulses.push_back({durationMs, amplitude});
    Shake(durationMs);
    return true;
}

bool Vibrator::VibratePattern(std::span<const int64_t> timingsMs, std::span<const int32_t> amplitudes) {
    const bool valid = timingsMs.size() == amplitudes.size() &&
                       std::all_of(timingsMs.begin(), timingsMs.end(), [](int64_t t) { return t >= 0; }) &&
                       std::all_of(amplitudes.begin(), amplitudes.end(),
                                   [](int32_t a) { return a >= 0 && a <= MAX_AMPLITUDE; });
    if (!valid) {
        engine::Log::Warning("Vibrator: refused a pattern of {} timings and {} amplitudes", timingsMs.size(),
                             amplitudes.size());
        return false;
    }
    int64_t total = 0;
    for (size_t i = 0; i < timingsMs.size(); ++i) {
        _pulses.push_back({timingsMs[i], amplitudes[i]});
        total += timingsMs[i];
    }
    Shake(total);
    return true;
}

void Vibrator::Shake(int64_t durationMs) const {
    if (engine::Platform* platform = engine::Platform::TryCurrent()) {
        platform->ShakePicture(static_cast<float>(durationMs) / 1000.0f);
    }
}

}  // namespace services::vibration
