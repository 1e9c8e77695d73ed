/*
 * Forwards pulses and patterns to a vibrator service that TakeVibrator creates on first use and
 * then keeps. OnCreate records whether the device can vibrate; each request tests that flag and
 * then asks the service again.
 */
#include "studio/VibrationManager.hpp"

#include "services/vibration/Vibrator.hpp"

// Defaulted here because the header only declares Vibrator, which the unique_ptr must see complete
// to destroy it.
VibrationManager::VibrationManager() = default;
VibrationManager::~VibrationManager() = default;

void VibrationManager::OnCreate() {
    const services::vibration::Vibrator* service = TakeVibrator();
    // The flag is true before this runs, so an earlier request still gets as far as the service's
    // own HasVibrator check.
    isVibrationSupported = service != nullptr && service->HasVibrator();
}

void VibrationManager::VibrateCustom(int64_t durationMs, int32_t amplitude) {
    if (IsMuted || !isVibrationSupported) {
        return;
    }
    if (services::vibration::Vibrator* service = TakeVibrator(); service != nullptr && service->HasVibrator()) {
        service->Vibrate(durationMs, amplitude);
    }
}

void VibrationManager::Vibrate(int64_t durationMs) {
    if (!isVibrationSupported) {
        return;
    }
    if (services::vibration::Vibrator* service = TakeVibrator(); service != nullptr && service->HasVibrator()) {
        service->Vibrate(durationMs, DEFAULT_AMPLITUDE);
    }
}

void VibrationManager::VibratePattern(std::span<const int64_t> timingsMs, std::span<const int32_t> amplitudes) {
    if (IsMuted || !isVibrationSupported) {
        return;
    }
    if (services::vibration::Vibrator* service = TakeVibrator(); service != nullptr && service->HasVibrator()) {
        service->VibratePattern(timingsMs, amplitudes);
    }
}

services::vibration::Vibrator* VibrationManager::TakeVibrator() {
    if (!vibrator) {
        vibrator = std::make_unique<services::vibration::Vibrator>();
    }
    return vibrator.get();
}
